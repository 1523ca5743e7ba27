#include "platform/Services.h"

namespace kivra::platform {

QString AssetPath(Services& services, const QString& fileName) {
    return services.ProgramFolder() + QLatin1Char('/') + fileName;
}

} // namespace kivra::platform
