// @file The download parts' registration.
#include "Classes/ccb/parts/downloading/DownloadingPartsFeature.h"

#include "Classes/ccb/parts/downloading/GateDownloadPopup.h"
#include "Classes/network/ApiDownloadPopup.h"

// Hands the network layer a function that opens the popup, to be called when one is needed.
void DownloadingPartsFeature::registerFeature() { Network::ApiDownloadPopup::setOpener(&GateDownloadPopup::open); }
