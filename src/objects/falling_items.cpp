// What falls on the road of the endless fuel world.
#include "objects/falling_items.h"

#include "core/run_state.h"
#include "objects/cargo.h"
#include "objects/tire_rain.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace yokus {

using engine::SceneObject;

// The first step whose upTo is not below n wins, so the table must stay in ascending order.
// Counter 4 waits 2 s, 5 waits 1.5 s and 30 waits 0.8 s; 150 to 199 go back to 2 s. Anything
// higher gets 0.4 s.
float Level5ParcaDus::delayAfter(int n) {
    struct Step {
        int upTo;
        float delay;
    };
    static constexpr Step kSteps[] = {{4, 2},     {9, 1.5f},  {14, 1},    {29, 0.9f},  {39, 0.8f},
                                      {49, 0.7f}, {59, 0.6f}, {69, 0.5f}, {149, 0.4f}, {199, 2}};
    for (const Step& s : kSteps)
        if (n <= s.upTo) return s.delay;
    return 0.4f;
}

void Level5ParcaDus::visitReferences(engine::CloneMap& map) {
    for (auto& t : malzemeler)
        map(t);
}

void Level5ParcaDus::Olustur() {
    if (bekle) return;
    startRoutine(drop());
}

engine::Routine Level5ParcaDus::drop() {
    // Stays set until the wait at the end is over, so the requests made meanwhile by Olustur()
    // start nothing.
    bekle = true;
    const int count = static_cast<int>(malzemeler.size());
    const int index = random().range(0, count);
    RunState* run = RunState::of(engine());
    float delay = 0.4f;
    // Without a run state, or with a negative counter, the wait stays 0.4 s and dnesne keeps its
    // last value.
    if (const int n = run ? run->nextFallingObject() : -1; n >= 0) {
        dnesne = n;
        delay = delayAfter(n);
    }
    // An empty list or an empty handle drops nothing, but the wait below still takes place.
    if (index < count && malzemeler[index]) {
        SceneObject& item = engine().instantiate(*malzemeler[index], gameObject().position(),
                                                 gameObject().rotation());
        if (run && run->levelParent) item.setParent(run->levelParent.get());
        // A tire of the rain falls here as a plain item: it neither scores nor hurts by itself.
        if (auto* tire = item.getComponent<TekerSil>()) tire->setEnabled(false);
        if (auto* hurt = item.getComponent<TekerOyunuBitir>()) hurt->setEnabled(false);
        // As triggers the items push nothing until EsyaSil::onTriggerEnter makes them solid at
        // their first solid touch.
        for (auto* c : item.getComponents<engine::Collider>())
            c->setTrigger(true);
        // A template that brings its own EsyaSil keeps its own clip.
        if (!item.getComponent<EsyaSil>()) item.addComponent<EsyaSil>().clip = "Muzik/tekerartibir";
    }
    co_await engine::WaitSeconds{delay};
    bekle = false;
}

}  // namespace yokus
