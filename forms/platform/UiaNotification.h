#pragma once
// UI Automation's notification event (Windows 10 1709 and later), which Narrator and NVDA
// speak: the program raises one on its window's own element for every announcement. The
// system's function is looked up when first needed; where it is missing (older Windows,
// Wine) nothing is raised.

#include <windows.h>

#include <oleauto.h>

namespace forms::platforms::uia {

// UI Automation's NotificationKind and NotificationProcessing, which the compiler's headers
// may lack.
constexpr int kActionCompleted = 2;
constexpr int kImportantMostRecent = 1;

// UiaRaiseNotificationEvent; the provider is the window's IRawElementProviderSimple.
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown* provider, int kind, int processing,
                                                BSTR displayString, BSTR activityId);

// Tests put a stand-in in the place of the system's function, so that what would be raised
// is recorded also where Windows lacks it; nullptr gives the system's function back.
void setRaiseNotificationEvent(RaiseNotificationEvent standIn);

} // namespace forms::platforms::uia
