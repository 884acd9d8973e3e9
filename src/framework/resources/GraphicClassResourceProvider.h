#pragma once

#include "framework/resources/ClassResourceProvider.h"

namespace framework::inline resources {

/// Also creates embedded images: classes derived from BitmapData, which take a width and a height and ignore them.
class GraphicClassResourceProvider : public ClassResourceProvider {
public:
    Value getResource(std::string_view id, std::string_view language = {}) const override;
};

} // namespace framework::inline resources
