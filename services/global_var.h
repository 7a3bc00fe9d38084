// Shared display state, the language setting, the host wrappers and small
// helpers that screens use to place nodes, format labels, stop a layer and
// draw random numbers. Static members only; the helpers keep no reference
// to the nodes they are given. Main thread.
#pragma once

#include <string>

#include "engine/base/rect.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"

namespace lk::scene {
class Node;
class Layer;
}  // namespace lk::scene
namespace lk::nodes {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace lk::nodes

class GlobalVar {
public:
    // The visible size in design units and the offset of the design area
    // inside it; both set once at launch.
    static lk::Size winSize;
    static lk::Vec2 relativeSize;
    // How far what stands against the design area's right edge moves so it
    // stands at the visible right edge: 1024 - width to the left when the
    // visible area is narrower than the design, 0 otherwise.
    static float rightEdgeShift();
    // 0: Indonesian voices and page; 1: English.
    static int language;

    static int getLanguage();
    static void setLanguage(int language);
    // At launch: the stored language, or at the first start the system's
    // (`systemLanguage` as "id", "en_GB.UTF-8", ...): 1 (English), stored,
    // when it names a language other than Indonesian; otherwise 0, not
    // stored. "C", "POSIX" and empty name no language.
    static void restoreLanguage(const std::string& systemLanguage);

    // Adds `child` to `parent` and rewrites its position (see each form).
    static void addChildFromParent(lk::scene::Node* child, lk::scene::Node* parent, bool fromCentre);
    static void addChildFromParent(lk::scene::Node* child, lk::scene::Node* parent, int zOrder);
    static void addChildFromParent(lk::scene::Node* child, lk::scene::Node* parent, float dx, float dy);

    // Overlays that follow a button's state images.
    static void addChildNodeToButton(lk::scene::Node* overlay, lk::scene::Node* pressedOverlay,
                                     lk::scene::Node* disabledOverlay, lk::nodes::MenuItemImage* button,
                                     bool keepPlace, float dx, float dy);
    static void addChildNodeToButton(lk::nodes::Sprite* sprite, lk::nodes::MenuItemImage* button,
                                     bool keepPlace, float dx, float dy);
    static void addChildNodeToButton(lk::nodes::Label* label, lk::nodes::MenuItemImage* button,
                                     bool keepPlace, float dx, float dy);

    // The value padded with leading zeros to `digits` places (1 to 6).
    static void setLabelWithValue(lk::nodes::Label* label, int value, int digits);
    // "mm:ss".
    static void setLabelTimer(lk::nodes::Label* label, int seconds);

    static void setAnchor(lk::scene::Node* node, lk::Vec2 anchor);
    static lk::Rect cloneBoundingBoxWithScale(lk::scene::Node* node, float scale);
    static lk::Rect cloneBoundingBoxWithScale(lk::scene::Node* node, float scaleX, float scaleY, float dx,
                                              float dy);

    static void layerCleanup(lk::scene::Node* layer);

    // Uniform in [min, max], both ends included, from the shared generator.
    static int getRandom(int min, int max);
    // One capital letter "A".."Z" drawn with an index in [min, max] clamped to 0..25.
    static const char* getRandomHuruf(int min, int max);
    // Shuffles with the C library's rand().
    static void shuffle(int* values, int count);

    // Host wrappers.
    static void jniShowMail();
    static void jniShowRate();
    static void jniShowMore();
    static bool jniIsTablet();
    static void jniCopyScreenshot(const std::string& name);
    static void jniShareUrl(const std::string& text);
    static void jniShowUrl(const std::string& url);
    static void jniShowFB();
    static void jniShowTwitter();
    static void jniShowGooglePlus();
    static void jniShowInstagram();
    static void jniOpenOtherApps(const std::string& packageName);
    static void jniDisplayToast(const std::string& text, int length);
    static void jniShowLoadingDialog(const std::string& title, const std::string& message);
    static void jniHideLoadingDialog();
    static int jniGetDeviceCapabilityCode();
    static int jniGetSDKVersionInt();
    static int jniGetAndroidSDKVersion();
    static bool jniHasInternet();
    static std::string jniGetUUID();
    static std::string jniGetCountry();
    static std::string jniGetStringFromURL(const std::string& url);
    static std::string jniGetPackageName();
    static std::string jniGetName();
    static std::string jniGetVersion();
    static void jniShareApp();
    // Ends the sound engine, then the director: the application closes.
    static void jniExitApp();
};
