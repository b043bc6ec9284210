// Images shared by the button rows of every game window.
#pragma once

int CreateSharedButtonImages();
void FreeSharedButtonImages();
