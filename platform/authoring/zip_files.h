// ZIP archives as start-make meets them: office documents it reads a member of, and the
// template archive it writes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zipfiles {

/// The member `name` of the ZIP archive held in `archive`, read whole. nullopt when `archive`
/// is no ZIP archive, has no such member, or the member is larger than `limit` bytes or cannot
/// be read: a document's metadata is optional, so none of these is a fault.
std::optional<std::string> readMember(std::string_view archive, const std::string& name,
                                      std::size_t limit);

struct Member {
    std::string name;       ///< as stored: UTF-8, no folder
    std::string_view bytes; ///< held by the caller while the archive is made
};

/// A ZIP archive holding `members` deflated, in this order. Throws std::runtime_error with
/// libzip's reason.
std::string deflatedArchive(const std::vector<Member>& members);

} // namespace zipfiles
