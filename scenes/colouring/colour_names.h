// The crayons' colours said aloud as a child picks them: "sfx/warna01" to
// "sfx/warna12" (crayon 0 to 11) and "sfx/pola" when pattern mode comes on,
// which the audio service finds in the voice folder of the game's
// language. They are effects: quieter than the pop of the choice, silent
// when effects are off, and a new name cuts off one still playing.
// Main thread only.
#pragma once

namespace colour_names {

// Says crayon `crayon`'s colour (0 to 11); other values say nothing.
void sayCrayon(int crayon);
void sayPattern();

}  // namespace colour_names
