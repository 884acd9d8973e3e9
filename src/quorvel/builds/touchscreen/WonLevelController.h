#pragma once

#include "quorvel/controllers/WonLevelControllerBase.h"

namespace quorvel::builds::touchscreen {

class WonLevelView;

/// Adds the points, and an advert panel that shows one of its eligible variants at random.
class WonLevelController : public WonLevelControllerBase {
public:
    /// Also reads "adURLs": the address that each variant of the advert opens.
    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

    /// The labels of the eligible variants. It leaves the advert on its last frame.
    std::vector<std::string> getAdFrames(WonLevelView& screen) const;

private:
    bool isEligible(const std::string& label) const;
    void showAdvert(WonLevelView& screen);
    void onAdClicked();

    Record _adURLs;
    std::string _adID;
};

} // namespace quorvel::builds::touchscreen
