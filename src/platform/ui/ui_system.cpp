/*
 * Flattens the objects under the canvases into a drawing list and searches that list backwards to
 * find what a pointer touches. A layout rebuilds the list from nothing, passing maps, clipping,
 * alpha and the disabled state down from parent to child. A press lays out first, climbs from the
 * graphic it hits to a selectable element and remembers that element by pointer id, so later moves
 * and the release go to it wherever the pointer is. The back key uses the same hit test, and key
 * events go to the focused field.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/animation.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_selectable.h"

namespace engine {

UiSystem::UiSystem(Engine& engine)
    : engine_(engine), video_(VideoSystem::of(engine)), measure_(video_) {
    Input& input = Input::of(engine);
    drawer_ = video_.addScreenDrawer(0, [this](RenderDevice& d) { draw(d); });
    pointerListener_ = input.addPointerListener([this](const PointerEvent& e) { onPointer(e); });
    keyboardListener_ = input.addKeyboardListener([this](const SDL_Event& e) { onKeyboard(e); });
}

UiSystem::~UiSystem() {
    // The callbacks capture this object, so they must be removed, but each system is looked up
    // again first and skipped if the engine no longer has it.
    if (engine_.system<VideoSystem>()) video_.removeScreenDrawer(drawer_);
    if (auto* input = engine_.system<Input>()) {
        input->removeListener(pointerListener_);
        input->removeListener(keyboardListener_);
    }
}

UiSystem& UiSystem::of(Engine& engine) {
    if (auto* s = engine.system<UiSystem>()) return *s;
    return engine.addSystem<UiSystem>(engine);
}

Vec2 UiSystem::screenSize() const {
    return Input::of(engine_).screenSize();
}

// ---- layout -----------------------------------------------------------------------------------

static bool underAnotherCanvas(const SceneObject& o) {
    // Starts at the parent, so an object's own canvas does not count. A nested canvas is laid out
    // as part of the outer one and not as a root.
    for (SceneObject* p = o.parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return true;
    return false;
}

static Rect screenBounds(const Affine2& m, const Rect& r) {
    // All four corners are mapped because the map may rotate, and because the flip of the y axis
    // swaps which corner is the lowest.
    Vec2 pts[4] = {m.apply(r.min), m.apply({r.max.x, r.min.y}), m.apply(r.max),
                   m.apply({r.min.x, r.max.y})};
    Rect b{pts[0], pts[0]};
    for (Vec2 p : pts) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

void UiSystem::layout() {
    drawList_.clear();
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine_.findComponents<Canvas>())
        if (!underAnotherCanvas(c->gameObject())) canvases.push_back(c);
    // The stable sort keeps canvases of equal order as they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Vec2 screen = screenSize();
    for (Canvas* c : canvases) {
        float s = c->scaleFor(screen);
        // Written as a negation so that a NaN scale is skipped too.
        if (!(s > 0)) continue;  // no screen to draw on
        // For a 1920x1200 screen at scale 1.5 the root is 1280x800 units, and its top edge, y =
        // 800, maps to pixel -1.5 * 800 + 1200 = 0.
        Rect root{{0, 0}, screen * (1 / s)};
        Affine2 toScreen{s, 0, 0, -s, 0, screen.y};  // canvas units, y up -> pixels, y down
        SceneObject& o = c->gameObject();
        if (auto* rt = o.getComponent<RectTransform>()) {
            rt->rect_ = root;
            rt->toScreen_ = toScreen;
        }
        visit(o, toScreen, root, {});
    }
}

// Places one element inside its parent: its rectangle and its map to the screen.
void UiSystem::place(SceneObject& o, const Affine2& parentToScreen, const Rect& parentRect,
                     Affine2& m, Rect& own) {
    // These are the results for a root canvas, whose rectangle and map layout() has already set.
    m = parentToScreen;
    own = parentRect;
    if (o.getComponent<Canvas>() && !underAnotherCanvas(o)) return;  // a root fills the screen
    auto* rt = o.getComponent<RectTransform>();
    Rect placed = rt ? rt->placeIn(parentRect) : parentRect;
    Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
    // The pivot's point in the parent's frame. It becomes the origin of the element's own frame,
    // so a 100x40 element with a central pivot runs from (-50, -20) to (50, 20).
    Vec2 at = placed.min + Vec2{placed.size().x * pivot.x, placed.size().y * pivot.y};
    Vec3 lp = o.localPosition(), ls = o.localScale();
    // The rightmost factor acts first: the element is scaled, then rotated, both about the pivot,
    // and only then moved. Another order would make scale or rotation displace it.
    m = parentToScreen * Affine2::translation(at + lp.xy()) * Affine2::rotation(o.localRotation()) *
        Affine2::scaling({ls.x, ls.y});
    own = {placed.min - at, placed.max - at};
    if (rt) {
        rt->rect_ = own;
        rt->toScreen_ = m;
    }
}

// How a non-interactable element and everything on it looks: without colour (pictures too), as
// widget toolkits grey out what cannot be used. Its own image also takes the element's disabled
// tint; its label and icons fade a little but stay readable.
static Color greyed(Color c, bool fade) {
    float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {grey, grey, grey, fade ? c.a * 0.7f : c.a};
}

// Emits an object's own graphics before its children's, so children are drawn on top. The
// inherited state is taken by value: changes made here reach the children but not the siblings.
void UiSystem::visit(SceneObject& o, const Affine2& parentToScreen, const Rect& parentRect,
                     Inherited in) {
    Affine2 m;
    Rect own;
    place(o, parentToScreen, parentRect, m, own);
    // A panel popping in or out fades with its animation.
    if (auto* anim = o.getComponent<Animator>(); anim && anim->isActiveAndEnabled())
        in.alpha *= clamp01(anim->alpha());
    if (auto* group = o.getComponent<UiGroup>(); group && group->isActiveAndEnabled()) {
        in.alpha *= clamp01(group->alpha);
        in.hittable = in.hittable && group->blocksPointer;
    }
    UiSelectable* tinter = o.getComponent<UiSelectable>();
    // An inactive selectable neither tints its image nor disables what is below it.
    if (tinter && !tinter->isActiveAndEnabled()) tinter = nullptr;
    bool disabledHere = tinter && !tinter->interactable();
    for (auto& comp : o.components()) {
        auto* g = dynamic_cast<UiGraphic*>(comp.get());
        if (!g || !g->isActiveAndEnabled()) continue;
        Color col = g->color();
        bool ownImage = tinter && dynamic_cast<UiImage*>(g);
        // Greying comes before the tint, so any colour in the disabled tint survives. The
        // element's own image is not faded here, as the tint brings its own alpha.
        if (disabledHere || in.disabled) col = greyed(col, !ownImage);
        if (ownImage) {
            Color t = tinter->tint();
            col = {col.r * t.r, col.g * t.g, col.b * t.b, col.a * t.a};
        }
        col.a *= in.alpha;
        // The clip stored here is the one from the ancestors: a mask on this same object is
        // applied further down and cuts only its children.
        drawList_.push_back({g, m, own, col, in.clipped, in.clip, in.hittable && g->raycastTarget(),
                             disabledHere || in.disabled});
    }
    in.disabled = in.disabled || disabledHere;
    if (auto* mask = o.getComponent<UiMask>(); mask && mask->isActiveAndEnabled()) {
        Rect b = screenBounds(m, own);
        if (in.clipped) {
            // Nested masks intersect. When they do not overlap, min ends up beyond max and the
            // clip contains no point.
            b.min = {std::max(b.min.x, in.clip.min.x), std::max(b.min.y, in.clip.min.y)};
            b.max = {std::min(b.max.x, in.clip.max.x), std::min(b.max.y, in.clip.max.y)};
        }
        in.clipped = true;
        in.clip = b;
    }
    // Must come before the loop below, since the children are placed from the anchored position
    // that this changes.
    if (auto* view = o.getComponent<UiScrollView>(); view && view->isActiveAndEnabled())
        view->placeContent(own);
    for (int i = 0; i < o.childCount(); ++i) {
        SceneObject* ch = o.child(i);
        if (ch->activeInHierarchy()) visit(*ch, m, own, in);
    }
}

// ---- hit tests --------------------------------------------------------------------------------

UiGraphic* UiSystem::graphicAt(Vec2 screen) {
    layout();
    return hit(screen);
}

UiGraphic* UiSystem::hit(Vec2 screen) const {
    // Backwards through the drawing order, so the frontmost graphic wins.
    for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
        // An element scaled to nothing has an all-zero inverse, which would send every screen
        // point to its pivot and could make it count as hit everywhere.
        if (!it->hittable || std::fabs(it->toScreen.determinant()) < 1e-9f) continue;
        if (it->clipped && !it->clip.contains(screen)) continue;
        if (it->rect.contains(it->toScreen.inverse().apply(screen))) return it->graphic;
    }
    return nullptr;
}

UiSelectable* UiSystem::selectableFor(UiGraphic* g) {
    if (!g) return nullptr;
    // Climbing lets a press on a label or icon reach the button above it. The nearest canvas is
    // the last object examined.
    for (SceneObject* o = g->object(); o; o = o->parent()) {
        for (auto* s : o->getComponents<UiSelectable>())
            if (s->isActiveAndEnabled()) return s;
        if (o->getComponent<Canvas>()) break;
    }
    return nullptr;
}

UiSelectable* UiSystem::selectableAt(Vec2 screen) {
    return selectableFor(graphicAt(screen));
}

// ---- pointers and keyboard --------------------------------------------------------------------

static Vec2 localOf(UiSelectable& s, Vec2 screen) {
    auto* rt = s.gameObject().getComponent<RectTransform>();
    // Uses the map of the last layout; without a RectTransform the local point is the origin.
    return rt ? rt->toScreen().inverse().apply(screen) : Vec2{};
}

void UiSystem::onPointer(const PointerEvent& e) {
    using Phase = PointerEvent::Phase;
    if (e.phase == Phase::Down) {
        UiSelectable* s = selectableAt(e.position);
        bool live = s && s->interactable();
        // A press on empty space or on a non-interactable element clears the selection.
        setSelectedObject(live ? s->object() : nullptr);
        // Pressing the field that is being edited keeps the edit going, and a press anywhere else
        // ends it.
        if (UiInputField* f = focusedField(); f && f != s) f->endEdit();
        if (!live) return;
        pressedBy_[e.id] = s->handle<UiSelectable>();
        s->beginPress(e, localOf(*s, e.position));
        return;
    }
    auto it = pressedBy_.find(e.id);
    if (it == pressedBy_.end()) return;
    // Null when the element has been destroyed since the press.
    UiSelectable* s = it->second.get();
    if (e.phase == Phase::Move) {
        if (s) s->drag(e, localOf(*s, e.position));
        return;
    }
    // Removed even if the element is gone, so no entry for this pointer outlives its press.
    pressedBy_.erase(it);
    if (!s) return;
    bool over = false;
    // Any other ending, such as a cancel, counts as not over the element. The lookup lays out
    // again, so an element that has moved away or been covered is not reported as under the
    // pointer.
    if (e.phase == Phase::Up) {
        over = selectableAt(e.position) == s;
    }
    s->endPress(e, over);
}

void UiSystem::processInput() {
    // A focused text field keeps its keys.
    if (Input::of(engine_).backDown() && !focusedField()) pressBack();
}

bool UiSystem::pressBack() {
    if (backButtons_.empty()) return false;
    layout();
    UiButton* best = nullptr;
    // One past the last rank, which is also what a name missing from the list gets, so the
    // comparison below drops unlisted buttons as well.
    size_t bestRank = backButtons_.size();
    for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
        if (!it->hittable || it->greyed) continue;
        auto* button = it->graphic->gameObject().getComponent<UiButton>();
        if (!button || !button->isActiveAndEnabled() || !button->interactable()) continue;
        auto named =
            std::find(backButtons_.begin(), backButtons_.end(), button->gameObject().name());
        auto rank = static_cast<size_t>(named - backButtons_.begin());
        // With the names "close" and "menu", a menu button (rank 1) gives way to a close button
        // (rank 0) found later. Equal ranks do not replace, so the frontmost of a name stays.
        if (rank >= bestRank) continue;
        Vec2 centre = it->toScreen.apply((it->rect.min + it->rect.max) * 0.5f);
        // Something else in front of the centre takes the hit, and the button is passed over.
        if (selectableFor(hit(centre)) != button) continue;
        best = button;
        bestRank = rank;
    }
    if (!best) return false;
    setSelectedObject(best->object());
    best->tap();
    return true;
}

void UiSystem::onKeyboard(const SDL_Event& e) {
    UiInputField* f = focusedField();
    if (!f) return;
    // Characters arrive as text events, already composed by SDL; key-down events carry the key
    // codes.
    if (e.type == SDL_TEXTINPUT)
        f->typeText(e.text.text);
    else if (e.type == SDL_KEYDOWN)
        f->pressKey(e.key.keysym.sym);
}

UiInputField* UiSystem::focusedField() const {
    UiInputField* f = focused_.get();
    // An inactive field gets no keys, though the handle still refers to it.
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

void UiSystem::setFocus(UiInputField* field) {
    // Reads the handle directly, so a field that was hidden while focused also has its edit ended.
    if (UiInputField* old = focused_.get(); old && old != field) old->endEdit();
    focused_ = field ? field->handle<UiInputField>() : Handle<UiInputField>();
    // Text input is started only when SDL's video is running.
    if (field && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void UiSystem::clearFocus(UiInputField* field) {
    // A call for a field that has already lost the focus must not take it from the new one.
    if (focused_.get() != field) return;
    focused_.reset();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace engine
