#pragma once

#include "framework/IInitializable.h"
#include "framework/configuration/IConfigurable.h"
#include "quorvel/models/IRatingModel.h"

namespace platform {
class StoredObject;
}

namespace quorvel::builds::touchscreen {

/// Asks for a rating some days after the first start, then at intervals, until the player has followed the request.
class AppStoreRatingModel : public virtual IInitializable, public virtual IConfigurable, public virtual IRatingModel {
public:
    /// Reads "rateURL", "ratingObjectName", "minDaysBeforeRequestRating" and "minRequestIntervalDays".
    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override { _ratingDataObject = nullptr; }

    bool shouldRequestRating() const override;
    void requestRating() override;
    void rate() override;

    /// Dates are milliseconds since the epoch. Each change is written at once; while the store is not open, nothing
    /// is set and nothing can be.
    std::optional<double> startingDate() const { return readDate("startingDate"); }
    void setStartingDate(std::optional<double> date) { write("startingDate", date); }
    std::optional<double> lastRequestDate() const { return readDate("lastRequestDate"); }
    void setLastRequestDate(std::optional<double> date) { write("lastRequestDate", date); }
    bool rated() const { return read("rated").booleanOr(false); }
    void setRated(bool rated) { write("rated", rated); }

private:
    bool isReadable() const;
    Value read(std::string_view property) const;
    std::optional<double> readDate(std::string_view property) const;
    void write(std::string_view property, const Value& value);

    std::string _rateURL;
    std::string _ratingObjectName;
    double _minDaysBeforeRequestRating = 0;
    double _minRequestIntervalDays = 0;
    Ref<StoredObject> _ratingDataObject;
};

} // namespace quorvel::builds::touchscreen
