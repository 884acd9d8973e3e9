/*
 * Passes text transforms on to controls that can apply them, and otherwise transforms marked-up
 * text run by run while copying its syntax unchanged.
 */
#include "framework/ui/TextTransforms.h"

#include "framework/ui/controls/ITextControl.h"
#include "framework/util/TypeUtility.h"
#include "platform/text/Markup.h"

namespace framework::inline ui {

namespace {

/// Of the tag or character reference that the markup begins with. A tag that is never closed takes all the rest.
std::size_t lengthOfSyntax(std::string_view markup)
{
    if (!markup.starts_with('<'))
        return Markup::referenceLength(markup);
    const std::size_t close = markup.find('>');
    return close == std::string_view::npos ? markup.size() : close + 1;
}

} // namespace

void TextTransforms::handTo(Object& control, const Value& transform)
{
    // An ITextControl takes a function, so the value is converted for it; a property receives the
    // value as it came. A control with neither is left alone.
    if (auto* textControl = dynamic_cast<ITextControl*>(&control))
        textControl->setTextTransform(from(transform));
    else if (TypeUtility::hasField(control, PROPERTY))
        TypeUtility::setField(control, PROPERTY, transform);
}

std::string TextTransforms::applyToMarkup(TextTransform transform, std::string_view markup)
{
    std::string result;
    // Each pass takes a run of text and then one piece of syntax, and either may be empty. The
    // transform sees one run at a time, without the text beyond the next tag.
    while (!markup.empty()) {
        std::size_t run = 0;
        while (run < markup.size() && lengthOfSyntax(markup.substr(run)) == 0)
            ++run;
        if (run > 0)
            result += transform(markup.substr(0, run));

        const std::size_t syntax = lengthOfSyntax(markup.substr(run));
        result += markup.substr(run, syntax);
        markup.remove_prefix(run + syntax);
    }
    return result;
}

} // namespace framework::inline ui
