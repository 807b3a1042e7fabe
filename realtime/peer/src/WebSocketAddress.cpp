/*
 * Splits a WebSocket address into security, host, port and path, fills in the default port of the
 * scheme, and joins the parts again into the URL to open.
 */
#include "relay/peer/WebSocketConnect.h"

#include "relay/peer/StatusCode.h"

namespace Relay::Beam::Internal
{

using Common::JString;

WebSocketAddress::WebSocketAddress(const JString& address, const JString& applicationName,
                                   const JString& extra, const VersionInfo& version)
{
    JString rest = address;
    if (rest.startsWith(JString(L"wss://")))
    {
        mSecure = true;
        rest = rest.substring(6);
    }
    else if (rest.startsWith(JString(L"ws://")))
        rest = rest.substring(5);
    mPort = mSecure ? NetworkPort::WSS::NAME : NetworkPort::WS::NAME;

    const int colon = rest.indexOf(L':');
    const int slash = rest.indexOf(L'/');
    int hostEnd = int(rest.length());
    // A colon counts as the port separator only before the first slash: "h/a:1" has its slash at 1
    // and its colon at 3, so the host is "h" and the default port stays.
    if (colon >= 0 && (slash < 0 || colon < slash))
        hostEnd = colon;
    else if (slash >= 0)
        hostEnd = slash;
    mHost = rest.substring(0, unsigned(hostEnd));
    if (colon >= 0 && colon == hostEnd)
        mPort = rest.substring(unsigned(colon) + 1).toInt();
    if (slash >= 0)
        mPath = rest.substring(unsigned(slash));

    // A given extra replaces the whole default query, including the application name.
    if (extra.length())
        mPath += extra;
    else
        mPath += JString(L"/?libversion=") + VersionInfo::M_CLIENT_VERSION + L"&sid=" +
                 int(version.getClientLibIdentifier()) + L"&app=" + applicationName;
    mUrl = JString(mSecure ? L"wss://" : L"ws://") + mHost + L":" + mPort + mPath;
}

} // namespace Relay::Beam::Internal
