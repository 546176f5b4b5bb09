#pragma once
// A one-dimensional Kalman filter without control input: it smooths the heights of a
// relief fed one sample after the other. The first sample sets the estimate.

#include <cmath>
#include <limits>

namespace scene {

struct ScalarKalmanFilter {
    double A = 1;  // state factor
    double B = 0;  // control factor
    double C = 1;  // measurement factor
    double Q = 0;  // process noise
    double R = 0;  // measurement noise
    double P = std::numeric_limits<double>::quiet_NaN();  // covariance
    double x = std::numeric_limits<double>::quiet_NaN();  // estimate

    ScalarKalmanFilter() = default;
    ScalarKalmanFilter(double processNoise, double measurementNoise) : Q(processNoise), R(measurementNoise) {}

    // One step with the measurement `z`; the new estimate.
    double FilterSample(double z) {
        if (std::isnan(x)) {
            x = z / C;
            P = (1 / C) * (1 / C) * R;
            return x;
        }
        const double predicted = A * x + B * 0;
        const double predictedP = A * P * A + Q;
        const double gain = predictedP * C / (C * predictedP * C + R);
        x = predicted + gain * (z - C * predicted);
        P = predictedP - gain * C * predictedP;
        return x;
    }
};

}  // namespace scene
