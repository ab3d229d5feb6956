/*
 * Asks CUPS whether a printer can be given a job, and afterwards whether the last request failed.
 */
#include "os/printers.h"

#include <cups/cups.h>

#include <memory>

namespace velmora::os {

bool takesJobs(const QString& printer)
{
    // Qt names an instance of a printer after it, behind a slash.
    const QByteArray name = printer.section('/', 0, 0).toLocal8Bit();
    // For "Office/draft" the name is Office and the instance draft. Without a slash the instance
    // is empty, and CUPS must then get a null pointer instead of an empty name.
    const QByteArray instance = printer.section('/', 1).toLocal8Bit();
    // CUPS allocates the destination, so it is freed with cupsFreeDests on every return; a null
    // result never reaches the deleter.
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> destination(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData()),
        [](cups_dest_t* dest) { cupsFreeDests(1, dest); });
    if (!destination)
        return false;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", destination->num_options, destination->options);
    // Only an explicit "false" turns the printer down; a destination that lacks the option counts
    // as accepting.
    return !accepting || qstrcmp(accepting, "false") != 0;
}

bool refusedLastJob()
{
    // CUPS keeps this status per thread, so ask on the printing thread before any other CUPS call
    // replaces it. The codes below this one are successes, including those with substituted
    // attributes.
    return cupsLastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE;
}

} // namespace velmora::os
