// @file The native face of the full-screen movie player.
#include "Classes/core/movie/MovieView.h"

#include "platform/JavaBridgeJNI.h"

void MovieView::showMovieView(const char* path, const char* text) { showMovieViewJNI(path, text); }
void MovieView::removeMovieView() { removeMovieViewJNI(); }
