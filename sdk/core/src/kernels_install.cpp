// kernels_install.cpp - fills the update's routine slots (see kernels_install.h).
#include "kernels_install.h"

#include "interp.h"

void vtrInstallUpdateKernels()
{
    // A function-local static runs its initialiser once, even when revives race.
    static const bool installed = []
    {
        vtr::updateKernels() = {vtr::interpolateScalar, vtr::interpolateInteger, vtr::interpolateVector,
                                vtr::flipDrawableVertices};
        return true;
    }();
    (void)installed;
}
