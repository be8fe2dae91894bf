/*
 * Free functions of one shared signature, one for each step, grouped by the source file that
 * defines them. Words comes by mutable reference, so a step uses up what it takes, and the order
 * of its takes is the order of the arguments in the script.
 */
#pragma once

#include "tools/drive/driver.h"
#include "tools/drive/words.h"

// Each step takes its arguments from the words after its verb. The table of verbs is in driver.cpp.
namespace quorbit::steps {

// touch_steps.cpp
void Tap(Driver& driver, Words& words);
void DoubleTap(Driver& driver, Words& words);
void Hold(Driver& driver, Words& words);
void Drag(Driver& driver, Words& words);
void Swipe(Driver& driver, Words& words);
void PinchBy(Driver& driver, Words& words);
void Draw(Driver& driver, Words& words);
void Press(Driver& driver, Words& words);
void Move(Driver& driver, Words& words);
void Release(Driver& driver, Words& words);

// device_steps.cpp
void TypeText(Driver& driver, Words& words);
void Erase(Driver& driver, Words& words);
void Enter(Driver& driver, Words& words);
void Shake(Driver& driver, Words& words);
void Tilt(Driver& driver, Words& words);
void Back(Driver& driver, Words& words);
void Pause(Driver& driver, Words& words);
void Resume(Driver& driver, Words& words);
void Restart(Driver& driver, Words& words);
void SetNetwork(Driver& driver, Words& words);
void SetDisk(Driver& driver, Words& words);
void SetClock(Driver& driver, Words& words);

// watching_steps.cpp
void WaitFor(Driver& driver, Words& words);
void WaitUntil(Driver& driver, Words& words);
void Expect(Driver& driver, Words& words);
void Shot(Driver& driver, Words& words);
void Tree(Driver& driver, Words& words);

// reflection_steps.cpp
void Call(Driver& driver, Words& words);
// The rest of the line is joined to the field's name and parsed as YAML, so field `speed` with `3`
// is read as `speed: 3`. The first component that has the field receives it.
void SetField(Driver& driver, Words& words);

}  // namespace quorbit::steps
