// A second-order filter section (the usual audio-cookbook shapes), cheap enough to retune
// every few samples for sweeps.
#pragma once

namespace lf::sound {

class Biquad {
public:
    static Biquad lowpass(float hz, float q = 0.7071f);
    static Biquad highpass(float hz, float q = 0.7071f);
    static Biquad bandpass(float hz, float q);  // unity gain at the centre

    // Retunes in place, keeping the state (no click on a sweep).
    void setLowpass(float hz, float q = 0.7071f);
    void setBandpass(float hz, float q);

    float process(float x) {
        float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);

    float b0_ = 1.f, b1_ = 0.f, b2_ = 0.f, a1_ = 0.f, a2_ = 0.f;
    float z1_ = 0.f, z2_ = 0.f;
};

}  // namespace lf::sound
