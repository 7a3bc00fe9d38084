// Navigation state that outlives a screen, the picture catalogue and the
// transition curtain between the chooser and the canvas. Static members
// only; they live as long as the process and are not stored. Main thread.
#pragma once

namespace lk::scene {
class Node;
}

class CustomVar {
public:
    // 1 while the screen being built must open the transition curtain.
    static int doTransition;
    // The picture to colour, 0 to 29.
    static int selected;
    // The chooser page (1 to 5) shown when the chooser is next built.
    static int lastPage;
    // Where the parental gate leads after a correct answer (2: the about page).
    static int persetujuanPath;
    // Horizontal offset of the curtain's start places; nothing changes it.
    static int jarakX;

    // Closes the curtain over the layer of the screen about to be left.
    static void transisiIn(lk::scene::Node* layer, bool offset);
    // Opens the curtain on the layer of the screen being built.
    static void transisiOut(lk::scene::Node* layer, bool offset);
};
