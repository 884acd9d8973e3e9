#pragma once

#include "framework/Prelude.h"
#include "platform/text/TextField.h"

namespace framework::inline ui {

class TextFieldUtility {
public:
    /// Puts a text into a control, whatever it is built of. False when nothing in it takes a text.
    static bool setControlText(Object& control, const std::optional<std::string>& text);

    /// At any depth, and in all states of a StateButton.
    static std::vector<TextField*> getControlTextFields(Object& control);
    static void appendControlTextFields(Object& control, std::vector<TextField*>& fields);

    /// From records of a selector ("name") and its style properties ("value").
    static Ref<StyleSheet> createStyleSheet(const Array& rules);

    static TextFormat cloneTextFormat(const TextFormat& format) { return format; }

    /// The widest of the characters in the field's default format, without letter spacing.
    static double getMaxCharWidth(const TextField& field, std::string_view characters);
    static double getMaxDigitWidth(const TextField& field) { return getMaxCharWidth(field, "0123456789"); }

    /// Spaces the letters as if each stood in a slot of the given width; a narrow character's slot is its own width.
    /// With an x, the field moves so that the slots are centred where they would be in a field at x. That throws for a
    /// field whose text is not centred.
    static void setUniformTextSpacing(TextField& field, double characterWidth, double spacing = 0,
                                      std::optional<double> x = {}, std::string_view narrowCharacters = {});
};

} // namespace framework::inline ui
