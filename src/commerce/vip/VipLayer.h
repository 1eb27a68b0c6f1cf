#pragma once

#include <deque>

#include "commerce/vip/RechargeProtocol.h"
#include "engine/base/Signal.h"
#include "engine/widgets/ListView.h"
#include "replies/RequestLayer.h"

// The VIP levels' privileges, and the recharge list with its hand-over to the platform's payment.
class VipLayer : public RequestLayer {
public:
    // Posted when a reply has settled a charge.
    static constexpr const char* MonthCardNotification = "ReLoadMonthCardNum";

    static eng::Ref<VipLayer> create() { return eng::make<VipLayer>(); }
    bool init() override;
    // The newest screen, or null once that is gone.
    static VipLayer* getShader() { return s_pMy; }

    // Changes over between the privileges and the recharge list.
    void tempLayout();
    void endVipLayer();

    // The platform's reports of a charge, passed on to the server.
    void sendGooglePlayCharge(const std::string& first, const std::string& second, const std::string& third) {
        request(Command::GooglePlayCharge, first, second, third);
    }
    void sendGooglePlayChargeChannel(const std::string& first, const std::string& second, const std::string& third,
                                     const std::string& fourth) {
        request(Command::GooglePlayChannelCharge, first, second, third, fourth);
    }
    void sendPelkoCharge();

    // For platforms whose charges are settled by the reply. Their store may leave an overlay while it works.
    void sendChargeReq(int productId) { request(Command::Charge, productId); }
    void sendIosChargeReq(const std::string& receipt) { request(Command::IosCharge, receipt); }
    eng::Node* GetIosPaying() const { return _iosPaying; }
    void removeIosPaying();

    void socketEventHandler(RecvPackage* reply) override;

private:
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const eng::Touch&) override { endVipLayer(); }
    void buttonCallback(eng::Widget& button);
    void turnPage(int by, int refusalText);

    void order(int productId);
    void pay(int productId, const std::string& orderId);
    void takeProducts(ProductList list);
    void settle(const Settlement& settlement);
    void setStanding(const VipStanding& standing);

    void setVipData(int level, int exp);
    void showPage();
    void setChongZhiDatas(const std::vector<ChargeListData>& products, int level, int exp);

    static inline eng::Weak<VipLayer> s_pMy;

    std::vector<ChargeListData> _products;
    std::deque<int> _ordered;  // The products whose order ids are yet to come, oldest first.
    int _selectedRow = 0;      // Of the product that went to the payment last.
    int _vipLevel = 0;
    int _vipExp = 0;
    int _lastPage = -1;

    eng::Widget* _vipPanel = nullptr;
    eng::Widget* _rechargePanel = nullptr;
    eng::PageView* _pages = nullptr;
    eng::Weak<eng::Node> _iosPaying;
    eng::Subscription _payResults;
};
