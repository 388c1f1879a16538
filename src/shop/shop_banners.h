// The shop's banners: one line each in "IBSBanner.txt", their images fetched into the set's version folder.
#pragma once
#include "shop/list_manager.h"
#include "shop/result_info.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

class CBannerInfo {
public:
    virtual ~CBannerInfo() = default;
    // Fills the record from one line and fetches its image when it is missing (or when forced).
    bool Parse(const std::string& line, const std::string& folder, bool force);

    int32_t m_iBannerSeq = 0;
    char m_szBannerName[50] = "";
    char m_szImageUrl[2084] = "";
    int32_t m_iBannerValue1 = 0;
    int32_t m_iBannerValue2 = 0;
    struct tm m_tmStartDate = {};
    struct tm m_tmEndDate = {};
    char m_szLinkUrl[2084] = "";
    char m_szImagePath[260] = "";
};

// Whether the image's file name may be used inside the version folder: a plain name, nothing that
// could lead out of it.
bool IsPlainBannerFileName(const std::string& name);

class CBannerInfoList {
public:
    virtual ~CBannerInfoList() = default;
    virtual void Insert(CBannerInfo banner);
    ResultInfo LoadFile(ResultInfo& result, const std::string& folder, const std::string& name, bool force);
    void Clear();
    int GetCount() const { return static_cast<int>(m_mapBanner.size()); }
    void SetFirst() { m_itCurrent = m_mapBanner.begin(); }
    bool GetNext(CBannerInfo* out);

private:
    std::map<int32_t, CBannerInfo> m_mapBanner;
    std::map<int32_t, CBannerInfo>::iterator m_itCurrent = m_mapBanner.end();
};

class CBannerListManager : public CListManager {
public:
    CBannerListManager();
    ~CBannerListManager() override;
    ResultInfo LoadScript(bool force) override;
    CBannerInfoList* GetBannerInfoList() { return m_pBannerInfoList; }

private:
    CBannerInfoList* m_pBannerInfoList;
};

// A click on the banner: its link opens in the browser, unless it begins with '#' or is no web address.
bool OpenBannerLink(const CBannerInfo& banner);
