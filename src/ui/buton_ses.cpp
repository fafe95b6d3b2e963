/*
 * Sets up a button's click sound once, in start(), and leaves a listener on the button that reads
 * the stored setting anew at each click.
 */
#include "ui/buton_ses.h"

#include "core/settings_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_button.h"

namespace yokus {

void ButonSes::start() {
    auto& source = gameObject().addComponent<engine::AudioSource>();
    source.playOnAwake = false;
    if (!sound) sound = engine::AudioClip::load(resources(), soundPath);
    source.setClip(sound);
    source_ = source.handle<engine::AudioSource>();
    auto* button = gameObject().getComponent<engine::UiButton>();
    if (!button) return;
    engine::Engine* e = &engine();
    auto self = handle<ButonSes>();
    // The listener holds a handle instead of `this` and tests it first, so a click after the
    // component is gone does nothing.
    button->onClick.add([self, e] {
        if (!self || !self->source_ || keys::uyeses().read(*e) != values::acik) return;
        self->source_->playOneShot(self->sound);
    });
}

}  // namespace yokus
