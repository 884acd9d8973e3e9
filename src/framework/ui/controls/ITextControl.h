#pragma once

#include "framework/ui/TextTransforms.h"
#include "platform/text/TextFormat.h"

namespace framework::inline ui {

/// A control that carries its own text.
class ITextControl : public virtual Object {
public:
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;

    virtual TextFormat textFormat() const = 0;
    virtual void setTextFormat(const TextFormat& format) = 0;

    /// What the control does to its text before it shows it; null for nothing.
    virtual TextTransform textTransform() const = 0;
    virtual void setTextTransform(TextTransform transform) = 0;
};

} // namespace framework::inline ui
