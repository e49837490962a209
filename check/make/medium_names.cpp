// Name faults gathered for all templates, so the author mends them in one go.
#include "check/make/medium_names.h"

#include <QString>
#include <map>

#include "check/make/make_error.h"
#include "check/stick_names.h"
#include "platform/codepage.h"

namespace make {
namespace {

// Tests the planned names of templates and previews for one flat medium and gathers the faults
// into a single MakeError. For each template, checkNames has checkOne judge the names on their
// own, then looks for the upper-cased name and preview among those of the templates before it.
// Upper-casing both sides makes these comparisons, and the one in isMediumFileName, blind to
// letter case.
std::string upper(const std::string& name) {
    return QString::fromStdString(name).toUpper().toStdString();
}

void checkOne(const PlannedTemplate& t, std::vector<std::string>& faults) {
    if (!codepage::utf8ToCp1252(t.name)) {
        faults.push_back(t.hostPath + ": its name cannot be written in cp1252, the code page "
                                      "the window reads tree.dat in");
        // A name that fails here gets this one line; the faults tested below can add up for the
        // same template.
        return;
    }
    if (t.name.find_first_of("[]") != std::string::npos)
        faults.push_back(t.hostPath + ": a name with \"[\" or \"]\" cannot stand in the "
                                      "catalogue, which ends the name at the first \"]\"");
    if (isMediumFileName(t.name))
        faults.push_back(t.hostPath + ": " + t.name +
                         " is the name of one of the medium's own "
                         "files");
    // The preview's name is judged when the template's own name passes, so one bad name does not
    // give two lines.
    if (const auto fault = check::stickNameFault(t.name))
        faults.push_back(t.hostPath + ": the name " + fault->toStdString());
    else if (const auto previewFault = check::stickNameFault(t.preview))
        faults.push_back(t.hostPath + ": its preview's name " + t.preview + " " +
                         previewFault->toStdString());
}

} // namespace

bool isMediumFileName(const std::string& name) {
    static const char* const own[] = {"TREE.DAT", "START.INF", "TIPS.RTF",     "QUER.BMP",
                                      "HOCH.BMP", "SHOTS",     "VORLAGEN.DAT", ".START-MAKE"};
    // The list is in upper case, so the key must be too: "Tree.dat" becomes TREE.DAT and matches,
    // "tree.dat.odt" does not.
    const std::string key = upper(name);
    for (const char* file : own)
        if (key == file) return true;
    return false;
}

void checkNames(const CataloguePlan& plan) {
    std::vector<std::string> faults;
    std::map<std::string, const PlannedTemplate*> names;
    std::map<std::string, const PlannedTemplate*> previews;
    for (const PlannedTemplate& t : plan.templates) {
        checkOne(t, faults);
        // emplace leaves the first holder in place, so three names alike give two lines, both
        // naming the first template. After a clash of names the preview is neither compared nor
        // recorded.
        if (const auto [at, added] = names.emplace(upper(t.name), &t); !added)
            faults.push_back(at->second->hostPath + " and " + t.hostPath +
                             ": template names on the medium must differ in more than letter "
                             "case");
        else if (const auto [was, fresh] = previews.emplace(upper(t.preview), &t); !fresh)
            faults.push_back(was->second->hostPath + " and " + t.hostPath +
                             ": both would have the preview shots/" + t.preview +
                             " (the window drops a name's last four characters for it)");
    }
    if (faults.empty()) return;
    std::string message = "these templates cannot go onto one medium:";
    for (const auto& fault : faults)
        message += "\n  " + fault;
    throw MakeError(message);
}

} // namespace make
