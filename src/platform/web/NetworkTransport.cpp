#include "platform/web/Web.h"
#include "platform/web/WebTransport.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace Qingya {
namespace {

constexpr int MaxRedirects = 10;

bool MayVisit(const QUrl& url, bool secureOnly) {
    const auto address = url.toEncoded().toStdString();
    return secureOnly ? Web::IsSecure(address) : Web::IsWebAddress(address);
}

class NetworkTransfer final : public WebTransfer {
public:
    NetworkTransfer(QNetworkReply* reply, const WebRequest& request) : _reply(reply) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, &_connections,
                         [this](qint64, qint64 total) { TotalBytes = std::max<std::int64_t>(total, 0); });
        QObject::connect(reply, &QNetworkReply::readyRead, &_connections,
                         [this, limit = request.MaxReplyBytes] {
                             ReceivedBytes = _reply->bytesAvailable();
                             if (ReceivedBytes > limit) {
                                 Abandon("The reply is longer than expected");
                             }
                         });
        QObject::connect(
            reply, &QNetworkReply::redirected, &_connections,
            [this, from = reply->url(), secureOnly = request.SecureOnly](const QUrl& to) mutable {
                if (!MayVisit(to, secureOnly) || (from.scheme() == "https" && to.scheme() != "https")) {
                    Abandon("Redirected to an address that is not allowed");
                    return;
                }
                from = to;
                Q_EMIT _reply->redirectAllowed();
            });
        QObject::connect(reply, &QNetworkReply::finished, &_connections, [this] {
            if (!Response) {
                Response = Outcome();
            }
        });
        // The transfer's own time-out only measures silence: a byte now and then would hold it for ever.
        if (request.Deadline) {
            QTimer::singleShot(*request.Deadline, &_connections, [this] {
                if (!Response) {
                    Abandon("Request timeout: the reply did not arrive in time");
                }
            });
        }
    }

    ~NetworkTransfer() override {
        if (_reply) {
            _reply->disconnect(&_connections);
            _reply->abort();
            _reply->deleteLater();
        }
    }

private:
    void Abandon(std::string reason) {
        Response = WebResponse::ConnectionFailure(std::move(reason));
        // Queued, because the reply goes on using itself after the signal that brought us here.
        QMetaObject::invokeMethod(_reply.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    }

    WebResponse Outcome() const {
        const auto error = _reply->error();
        if (error == QNetworkReply::OperationCanceledError) {
            return WebResponse::ConnectionFailure("Request timeout");
        }
        // A reply that breaks off still has its status of 200.
        const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (error != QNetworkReply::NoError && status < 400) {
            return WebResponse::ConnectionFailure(_reply->errorString().toStdString());
        }
        return WebResponse::Reply(status, _reply->readAll().toStdString());
    }

    QPointer<QNetworkReply> _reply;
    QObject _connections;
};

class NetworkTransport final : public WebTransport {
public:
    std::shared_ptr<WebTransfer> Start(const WebRequest& request) override {
        const QUrl url(QString::fromStdString(request.Url));
        if (!MayVisit(url, request.SecureOnly)) {
            return WebTransfer::Finished(WebResponse::ConnectionFailure("The address is not allowed"));
        }
        QNetworkRequest wire(url);
        wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::UserVerifiedRedirectPolicy);
        wire.setMaximumRedirectsAllowed(MaxRedirects);
        wire.setTransferTimeout(static_cast<int>(request.Timeout.count()));
        for (const auto& [name, value] : request.Headers) {
            if ((name + value).find_first_of("\r\n") != std::string::npos) {
                return WebTransfer::Finished(WebResponse::ConnectionFailure("A header holds a line break"));
            }
            wire.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        }

        if (!_network) {
            _network = std::make_unique<QNetworkAccessManager>();
        }
        auto* reply = request.Method == "GET"
                          ? _network->get(wire)
                          : _network->sendCustomRequest(wire, QByteArray::fromStdString(request.Method),
                                                        QByteArray::fromStdString(request.Body));
        return std::make_shared<NetworkTransfer>(reply, request);
    }

    // A system that cannot tell counts as connected, and the request itself finds out.
    NetworkReachability Reachability() override {
        if (!QNetworkInformation::loadDefaultBackend()) {
            return NetworkReachability::ViaLocalAreaNetwork;
        }
        const auto* network = QNetworkInformation::instance();
        if (network->reachability() == QNetworkInformation::Reachability::Disconnected) {
            return NetworkReachability::NotReachable;
        }
        return network->transportMedium() == QNetworkInformation::TransportMedium::Cellular
                   ? NetworkReachability::ViaCarrierData
                   : NetworkReachability::ViaLocalAreaNetwork;
    }

    bool OpenInBrowser(const std::string& url) override {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }

private:
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace

std::unique_ptr<WebTransport> MakeNetworkTransport() {
    return std::make_unique<NetworkTransport>();
}

} // namespace Qingya
