// The title as the plate shows it: a title wider than the plate is cut at both ends.
#pragma once

#include <string_view>

namespace check {

struct MediumReport;

/// Adds a warning about start.inf when report.options.title, set by the options `text`, is
/// wider than the title plate, naming the line that set it and how many characters fit. Needs
/// a QGuiApplication.
void checkTitleWidth(std::string_view text, MediumReport& report);

} // namespace check
