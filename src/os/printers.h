#pragma once

#include <QString>

/// What the print system says of its printers and of the jobs that it was handed.
namespace velmora::os {

/// Whether the print system has the printer, by the name that Qt gives it, and takes jobs for it now.
bool takesJobs(const QString& printer);

/// Whether the print system refused the last job that this thread handed it.
bool refusedLastJob();

} // namespace velmora::os
