#pragma once
// Whether shortcut targets are there now, asked of the file system without waiting for a drive
// or a share that does not answer: a drive letter that names nothing, a removable drive without
// its medium and a share that is out of reach all count as missing at once.
#include "catalogue/catalogue_services.h"

namespace tavo {

// The check of one load: each drive or share is asked once for all the load's targets, then
// each target with one attribute query.
TargetCheck newTargetPresenceCheck();

}  // namespace tavo
