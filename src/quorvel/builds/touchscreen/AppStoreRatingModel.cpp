/*
 * Decides when a rating may be requested, and keeps the start date, the last request and whether
 * the player has rated in a stored object. configure() has to come before initialize(), which
 * opens that object under the configured name. Reading and writing both tolerate a closed object.
 */
#include "quorvel/builds/touchscreen/AppStoreRatingModel.h"

#include "platform/Application.h"
#include "platform/storage/StoredObject.h"

namespace quorvel::builds::touchscreen {

namespace {

/// True, too, when there is no date to count from or no time to wait.
bool havePassed(double days, std::optional<double> since)
{
    // The comparison is strict: with 3 days, exactly 259,200,000 milliseconds are not yet enough.
    constexpr double MILLISECONDS_PER_DAY = 86'400'000;
    return !since || days <= 0 || Application::current().now() - *since > days * MILLISECONDS_PER_DAY;
}

} // namespace

void AppStoreRatingModel::configure(const Value& data)
{
    _rateURL = data["rateURL"].textOr("");
    _ratingObjectName = data["ratingObjectName"].textOr("");
    _minDaysBeforeRequestRating = data["minDaysBeforeRequestRating"].numberOr(0);
    _minRequestIntervalDays = data["minRequestIntervalDays"].numberOr(0);
}

void AppStoreRatingModel::initialize(const Value&)
{
    _ratingDataObject = Application::current().openStoredObject(_ratingObjectName);
    // The copy has to be made before the starting date is set, because that writes to the file at
    // once.
    if (!isReadable())
        _ratingDataObject->keepCopyOfFile();
    if (!startingDate())
        setStartingDate(Application::current().now());
}

// Before the first request there is no last date, so only the days since the start count.
bool AppStoreRatingModel::shouldRequestRating() const
{
    return !rated() && havePassed(_minRequestIntervalDays, lastRequestDate()) &&
           havePassed(_minDaysBeforeRequestRating, startingDate());
}

// Only notes the time, which restarts the interval whether or not the player goes on to rate.
void AppStoreRatingModel::requestRating()
{
    setLastRequestDate(Application::current().now());
}

// Following the link counts as having rated, and ends the requests for good while that entry is
// stored.
void AppStoreRatingModel::rate()
{
    Application::current().openLink(_rateURL);
    setRated(true);
}

// An absent property is fine, as on a first start. One of the wrong type, such as text for a date,
// makes the whole unreadable.
bool AppStoreRatingModel::isReadable() const
{
    return (startingDate() || read("startingDate").isNull()) &&
           (lastRequestDate() || read("lastRequestDate").isNull()) &&
           (read("rated").isBoolean() || read("rated").isNull());
}

Value AppStoreRatingModel::read(std::string_view property) const
{
    return _ratingDataObject ? _ratingDataObject->get(property) : Value();
}

// A value that is not a number counts as no date, so initialize() replaces such a starting date
// with the present time.
std::optional<double> AppStoreRatingModel::readDate(std::string_view property) const
{
    const Value date = read(property);
    return date.isNumber() ? std::optional(date.asNumber()) : std::nullopt;
}

void AppStoreRatingModel::write(std::string_view property, const Value& value)
{
    if (!_ratingDataObject)
        return;
    _ratingDataObject->set(property, value);
    _ratingDataObject->flush();
}

} // namespace quorvel::builds::touchscreen
