#pragma once
// Small complex arithmetic on pairs of doubles (real part, imaginary part),
// with which circuit pages combine branch impedances and take moduli and
// phases. The class holds no state: make a local instance and call its
// operations as free functions.

namespace qv::resonance {

struct ComplexPair {
    double re = 0;
    double im = 0;
};

class Ccompl {
public:
    virtual ~Ccompl() = default;

    ComplexPair Add(ComplexPair a, ComplexPair b) const;
    ComplexPair Sub(ComplexPair a, ComplexPair b) const;
    ComplexPair Mul(ComplexPair a, ComplexPair b) const;
    // a / b into out. A divisor of exactly 0 + 0i sets out to (0, 0) and
    // returns false; the caller decides what to show then.
    bool Div(ComplexPair a, ComplexPair b, ComplexPair& out) const;
    // The modulus, sqrt(im^2 + re^2), without scaling against overflow.
    double Abs(ComplexPair z) const;
    // The four-quadrant argument in (-pi, pi], in degrees when degrees is set.
    // 0 + 0i has the argument 0, whatever the signs of its zeros.
    double Arg(ComplexPair z, bool degrees) const;
};

}  // namespace qv::resonance
