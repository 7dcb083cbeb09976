#pragma once

namespace kestrune::battle {

/// The control that the opening battle is teaching.
enum class TutorialStep { Attack, Jump, SecondJump, Skill, Dash, Goddess, Done };

}  // namespace kestrune::battle
