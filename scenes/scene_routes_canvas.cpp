// The canvas goes back to the picture chooser.
#include "scenes/scene_pilih_gambar.h"
#include "scenes/scene_routes_canvas.h"

lk::RefPtr<lk::scene::Scene> makeChooserScene() { return ScenePilihGambar::scene(); }
