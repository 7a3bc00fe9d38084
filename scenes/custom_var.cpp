/*
 * Sets the navigation state at process start: picture 0, chooser page 1.
 */
#include "scenes/custom_var.h"

int CustomVar::doTransition = 0;
int CustomVar::selected = 0;
int CustomVar::lastPage = 1;
int CustomVar::persetujuanPath = 0;
int CustomVar::jarakX = 0;
