#pragma once

#include "platform/text/TextField.h"
#include "quorvel/views/MenuView.h"

namespace quorvel {

/// Explains the progress bar and the balls, once it is asked to. It never takes the pointer.
class TutorialView : public MenuView {
public:
    TutorialView();

    /// Also reads "instructionsFadeInTime".
    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;

    void showInstructions();

    DisplayObject& arrow = child("arrow");
    TextField& instructionsText = child<TextField>("instructionsText");

private:
    double _instructionsFadeInTime = 0;
};

} // namespace quorvel
