// Found before Qt's own header of this name in headless libraries only.
#error "window code in a headless library: a file that includes Qt Widgets must be named as a window (see cmake/DorvakModules.cmake)"
