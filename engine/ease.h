#pragma once

namespace engine {

// The standard Penner eases. Each maps normalised time 0..1 to progress; most stay in 0..1,
// Back and Elastic overshoot on the way.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Progress of `e` at time t. t is clamped to 0..1, and the ends are exact: ease(e, 0) == 0
// and ease(e, 1) == 1 for every ease, so a finished tween lands on its end value.
float ease(Ease e, float t);

}  // namespace engine
