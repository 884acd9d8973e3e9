/*
 * Builds, merges and converts text formats, all by way of one list that pairs the name of each
 * field with its member. The merge asks whether a field is set, not what it holds, and the record
 * conversions use the listed names as keys.
 */
#include "platform/text/TextFormat.h"

namespace platform {

namespace {

/// Calls visit(name, member) for each field of a format.
void forEachField(const auto& visit)
{
    // A new field of TextFormat must be added here, or over drops it from the upper format,
    // standard leaves it unset and records lack it.
    visit("size", &TextFormat::size);
    visit("color", &TextFormat::color);
    visit("bold", &TextFormat::bold);
    visit("italic", &TextFormat::italic);
    visit("underline", &TextFormat::underline);
    visit("kerning", &TextFormat::kerning);
    visit("letterSpacing", &TextFormat::letterSpacing);
    visit("align", &TextFormat::align);
    visit("leading", &TextFormat::leading);
    visit("leftMargin", &TextFormat::leftMargin);
    visit("rightMargin", &TextFormat::rightMargin);
    visit("indent", &TextFormat::indent);
    visit("blockIndent", &TextFormat::blockIndent);
    visit("bullet", &TextFormat::bullet);
    visit("tabStops", &TextFormat::tabStops);
    visit("font", &TextFormat::font);
    visit("url", &TextFormat::url);
    visit("target", &TextFormat::target);
    visit("display", &TextFormat::display);
}

} // namespace

const TextFormat& TextFormat::standard()
{
    static const TextFormat standard = [] {
        TextFormat zeros;
        // An emplace without arguments gives 0, false, an empty text or list, or the first
        // enumerator, LEFT. Only size and kerning need another value.
        forEachField([&](const char*, auto member) { (zeros.*member).emplace(); });
        return TextFormat{.size = 12, .kerning = true}.over(zeros);
    }();
    return standard;
}

TextFormat TextFormat::over(TextFormat underneath) const
{
    forEachField([&](const char*, auto member) {
        // Tests the optional and not its content: a bold of false replaces a true underneath.
        if (this->*member)
            underneath.*member = this->*member;
    });
    return underneath;
}

Value ValueConversion<TextFormat>::toValue(const TextFormat& format)
{
    Record record;
    forEachField([&]<class T>(const char* name, T TextFormat::*member) {
        if (format.*member)
            record.set(name, ValueConversion<T>::toValue(format.*member));
    });
    return record;
}

TextFormat ValueConversion<TextFormat>::fromValue(const Value& value)
{
    const Record record = value.asRecord();
    TextFormat format;
    forEachField([&]<class T>(const char* name, T TextFormat::*member) {
        // T is the optional type itself, so its conversion decides what a name without a value
        // becomes.
        format.*member = ValueConversion<T>::fromValue(record[name]);
    });
    return format;
}

} // namespace platform
