// start-check's own checks, report and exit status, on the medium just made.
#include "check/make/made_medium_check.h"

#include "check/make/make_error.h"
#include "check/medium_check.h"
#include "check/text_report.h"
#include "check/verdict.h"
#include "platform/host_path.h"
#include "platform/listing_cache.h"
#include "platform/medium_folder.h"

namespace make {

// Runs the checker inside this process, with the medium as both program folder and current folder.
// One report feeds the text and the exit status, so the two agree; a folder that cannot be entered
// throws before any check.
int checkMadeMedium(const std::string& mediumHost, std::ostream& out) {
    hostpath::setProgramFolder(mediumHost + "/");
    if (!mediumfolder::enterFolder(mediumHost))
        throw MakeError("cannot enter the medium folder " + mediumHost + " to check it");
    const check::MediumReport report = check::checkMedium();
    const hostpath::ListingCache listings;
    check::writeTextReport(report, true, out);
    return check::exitStatus(report, true);
}

} // namespace make
