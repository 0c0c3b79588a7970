// @file Shared test support (frame stepping and friends land here).
