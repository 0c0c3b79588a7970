// @file The one source of a library made only of floor libraries (the shared engine, the floor link checks).
