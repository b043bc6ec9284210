// Start-up, one frame, and teardown of the whole game; the scene-level state that
// belongs to no window. Main thread only.
#pragma once

#include <cstdint>

int InitGame();
void ReleaseGame();
void UpdateFrame();
void RequestReinit();
bool IsReinitRequested();

int EnterGameScene();
void ExitGameScene();
void OpenTitleScreen();
void EnterMainGame();
void UpdateGameScene(float dt);
void DrawGameScene();

void SetTapMarker(int x, int y);
void OnTouchReleased(float x, float y);

void OnEnterForeground();
void OnResignActive();
void OnBecomeActive();
void OnEnterBackground();

// The time step of the last UpdateFrame, and values the tests read.
float GetLastFrameDt();
float GetPlayTimeTimer();
float GetTapMarkerAlpha();
class CUIImage;
CUIImage* GetTapMarkerImage();
// Back to the state of a fresh process (tests run many games in one process).
void ResetGameCoreState();
