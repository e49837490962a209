// What start-make asks of the tools beside it, passed in so that its logic can be tested alone.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "check/make/preview_renderer.h"

namespace make {

struct Tools {
    /// make::renderPreviews in the program.
    std::function<std::vector<PreviewFailure>(const std::vector<PreviewJob>&, int,
                                              const PreviewProgress&)>
        renderPreviews;
    /// A PDF file's Title (UTF-8, empty without one); throws when it is no PDF.
    std::function<std::string(const std::string& hostPath)> pdfTitle;
    /// make::tipsRtf in the program.
    std::function<std::string(const std::string& hostPath)> tipsRtf;
    /// titleplate::charactersThatFit in the program.
    std::function<std::size_t(std::string_view cp1252Title)> charactersThatFit;
};

} // namespace make
