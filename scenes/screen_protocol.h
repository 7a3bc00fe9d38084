// What every screen shares: building the engine scene that holds the
// screen's layer, registering the layer's touch and key handlers, and the
// last step of every closing, the replacement of the running scene.
//
// A screen is a layer class with a freeze flag and a route; its set-up,
// opening, handlers and closing stay in the screen's own file, in the order
// they happen on screen. Main thread only.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/input/event_keyboard_listener.h"
#include "engine/input/event_touch_listener.h"
#include "engine/scene/scene.h"

namespace screen {

// A new engine scene with one new layer of type T, set up, tagged `tag`
// (the screens use 1) and added at z-order 0. When the set-up fails the
// scene stays empty and the failure is logged, so the game still has a
// scene to show.
template <typename T>
lk::RefPtr<lk::scene::Scene> makeScene(int tag = 1) {
    auto scene = lk::scene::Scene::create();
    lk::RefPtr<T> layer = lk::makeRef<T>();
    if (!layer->init()) {
        LK_LOGE("screen", "a screen's set-up failed; showing an empty scene");
        return scene;
    }
    layer->setTag(tag);
    scene->addChild(layer, 0);
    return scene;
}

template <typename T, typename = void>
struct HasTouchCancelled : std::false_type {};
template <typename T>
struct HasTouchCancelled<
    T, std::void_t<decltype(std::declval<T&>().onTouchCancelled(std::declval<const lk::input::Touch&>()))>>
    : std::true_type {};

// A one-by-one touch listener that swallows what it claims, bound to the
// layer's onTouchBegan, onTouchMoved and onTouchEnded, with the layer's
// scene-graph priority. A cancelled touch (a second touch began under its
// id, or the host took it back) goes to the layer's onTouchCancelled when
// it has one, and to onTouchEnded otherwise, so no screen is left waiting
// for a touch that will never end.
template <typename T>
void listenToTouches(T* layer) {
    auto listener = lk::input::EventTouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [layer](const lk::input::Touch& touch) { return layer->onTouchBegan(touch); };
    listener->onTouchMoved = [layer](const lk::input::Touch& touch) { layer->onTouchMoved(touch); };
    listener->onTouchEnded = [layer](const lk::input::Touch& touch) { layer->onTouchEnded(touch); };
    listener->onTouchCancelled = [layer](const lk::input::Touch& touch) {
        if constexpr (HasTouchCancelled<T>::value) {
            layer->onTouchCancelled(touch);
        } else {
            layer->onTouchEnded(touch);
        }
    };
    lk::director::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener.get(), layer);
}

// A key listener bound to the layer's onKeyPressed(keyCode).
template <typename T>
void listenToKeys(T* layer) {
    auto listener = lk::input::EventKeyboardListener::create();
    listener->onKeyPressed = [layer](int keyCode) { layer->onKeyPressed(keyCode); };
    lk::director::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener.get(), layer);
}

// Replaces the running scene at the next frame: behind a fade to black of
// `fadeSeconds`, or directly when it is 0.
inline void replaceWith(const lk::RefPtr<lk::scene::Scene>& next, float fadeSeconds) {
    lk::director::Director::instance().replaceScene(next.get(), fadeSeconds);
}

}  // namespace screen
