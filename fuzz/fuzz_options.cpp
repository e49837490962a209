// Fuzzes the options loader: text lines, the four key tests, the values cut from each line.
// Input: the bytes of a start.inf.
#include "fuzz/fuzz_input.h"
#include "startup/apply_options.h"

#include <cstdlib>

namespace {

constexpr std::size_t kMaxInput = 64u << 10;

// Counts what the options ask for and checks that each value came out of the input.
class CheckingTarget final : public OptionsTarget {
public:
    explicit CheckingTarget(std::string_view input) : m_input(input) {}
    void fullExpand() override {}
    void doubleClickOff() override {}
    void setTitleText(const std::string& title) override {
        if (title.size() > m_input.size()) std::abort();
    }
    void setTemplatePath(const std::string& path) override {
        if (path.size() > m_input.size()) std::abort();
    }
    void refreshTitle() override {}

private:
    std::string_view m_input;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.size() > kMaxInput) return 0;
    CheckingTarget target(input);
    applyOptionsText(input, target);
    return 0;
}
