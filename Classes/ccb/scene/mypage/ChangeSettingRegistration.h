// @file The settings screen's registration: its scene loader.
#pragma once

void registerChangeSettingScene();
