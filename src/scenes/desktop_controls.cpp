#include "scenes/desktop_controls.h"

#include "platform/ui/ui_system.h"
#include "ui/key_bindings.h"

namespace yokus {

void setUpDesktopControls(engine::Engine& e) {
    loadBindings(e);
    // The first name a tap can reach wins: a prompt's "no" before the panel under it, the pause
    // panel's resume before its way home.
    engine::UiSystem::of(e).setBackButtons({
        "HayirButton",       // exit prompt
        "OnayHayirButton",   // purchase confirmation
        "VazgecButton",      // not enough money
        "TusIptalButton",    // waiting for a new key
        "LeaderboardClose",  //
        "EditoreDon",        // a play-test of the editor's road
        "ResumeButton",      // pause panel
        "KapatButon",        // settings, controls
        "KapatButton",       // result panels, rating, ad removal
        "CarkKapatButon",    // wheel of fortune
        "SlotKapatButon",    // slot machine
        "GarageGeriButton",  //
        "GeriButton",        // game types, world lists, level grid, shop, my levels
        "PauseButton",       // a run
        "OyunuKapatButton",  // first menu
    });
}

}  // namespace yokus
