// kernels_install.h - one-time installation of the update's process-wide routines.
//
// The update reaches its interpolation kernels and the vertex flip routine through process-wide
// routine slots. Revive calls vtrInstallUpdateKernels on every success; the function itself makes
// sure the slots are filled only once per process and always with the same values.
#pragma once

void vtrInstallUpdateKernels();
