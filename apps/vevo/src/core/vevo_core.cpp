#include "core/vevo_core.hpp"

namespace Tavrin::Selvo::Vevo
{

// The managers arrive with their own libraries; until then the hub holds none.
struct VevoCore::Impl
{
};

VevoCore::VevoCore(QNetworkAccessManager*, std::unique_ptr<SecretStore>) : d(std::make_unique<Impl>()) {}

VevoCore::~VevoCore() = default;

} // namespace Tavrin::Selvo::Vevo
