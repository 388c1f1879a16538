// The shop's catalogue files: categories, packages and products, read from a list set's version folder.
#pragma once
#include "shop/list_manager.h"
#include "shop/result_info.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

// Keeps the shop catalogue in memory as plain rows that point to each other by number. Each row
// type fills itself from one text line through Parse, and each list stores its rows in a map. A
// category names its children and packages by key, and a package names its products and options by
// key, so a reader takes a key from one row and looks it up in the matching list. Rows and lists
// carry their own read positions, so a SetFirst call starts a walk and the matching GetNext calls
// continue it. CShopList groups the three lists, and CShopListManager hands that group out.
class CShopCategory {
public:
    virtual ~CShopCategory() = default;
    bool Parse(const std::string& line);
    // Call this before each walk: the position stays in the object, and copying a category copies
    // the position with it.
    void SetFirstChild() { m_iChildPos = 0; }
    bool GetNextChild(int32_t* key);
    void SetFirstPackage() { m_iPackagePos = 0; }
    bool GetNextPackage(int32_t* key);

    int32_t m_iCategorySeq = 0;
    char m_szCategoryName[128] = "";
    int32_t m_iCategoryCode = 0;
    int32_t m_iColumn4 = 0;
    int32_t m_iParentSeq = 0;
    int32_t m_iColumn6 = 0;
    int32_t m_iMainTab = 0;
    std::vector<int32_t> m_vecChildSeq;
    std::vector<int32_t> m_vecPackageSeq;

private:
    // An index rather than an iterator: it still fits after the vector grows or the category is
    // copied, where an iterator would point into the old storage.
    size_t m_iChildPos = 0;
    size_t m_iPackagePos = 0;
};

class CShopPackage {
public:
    virtual ~CShopPackage() = default;
    bool Parse(const std::string& line);
    void SetFirstProduct() { m_iProductPos = 0; }
    bool GetNextProduct(int32_t* key);
    void SetFirstOption() { m_iOptionPos = 0; }
    bool GetNextOption(int32_t* key);

    int32_t m_iCategorySeq = 0;
    int32_t m_iColumn2 = 0;
    int32_t m_iPackageSeq = 0;
    // Holds at most 511 bytes of text, as the last one is for the terminating zero.
    char m_szPackageName[512] = "";
    int32_t m_iColumn5 = 0;
    int32_t m_iPrice = 0;
    char m_szDescription[2048] = "";
    char m_szColumn8[1024] = "";
    int32_t m_iColumn9 = 0;
    int32_t m_iKindCode = 0;
    // All zeros until set, which is no real date: tm_mday counts from 1, and tm_year 0 means 1900.
    struct tm m_tmColumn11 = {};
    struct tm m_tmColumn12 = {};
    int32_t m_iColumn13 = 0;
    int32_t m_iColumn14 = 0;
    char m_szColumn15[256] = "";
    char m_szPriceUnit[64] = "";
    int32_t m_iColumn17 = 0;
    int32_t m_iColumn18 = 0;
    int32_t m_iColumn19 = 0;
    std::vector<int32_t> m_vecProductSeq;
    char m_szItemCode[20] = "";
    int32_t m_iColumn22 = 0;
    int32_t m_iOptionCount = 0;
    std::vector<int32_t> m_vecOptionSeq;
    bool m_bColumn25 = false;
    int32_t m_iColumn26 = 0;
    int32_t m_iColumn27 = 0;

private:
    size_t m_iProductPos = 0;
    size_t m_iOptionPos = 0;
};

class CShopProduct {
public:
    virtual ~CShopProduct() = default;
    bool Parse(const std::string& line);

    int32_t m_iProductSeq = 0;
    char m_szProductName[128] = "";
    char m_szColumn3[128] = "";
    char m_szValue[512] = "";
    char m_szUnitName[64] = "";
    int32_t m_iPrice = 0;
    int32_t m_iOptionSeq = 0;
    int32_t m_iColumn8 = 0;
    int32_t m_iColumn9 = 0;
    int32_t m_iColumn10 = 0;
    int32_t m_iColumn11 = 0;
    int32_t m_iColumn12 = 0;
    int32_t m_iColumn13 = 0;
    char m_szItemCode[20] = "";
    int32_t m_iPropertyCode = 0;
    int32_t m_iColumn16 = 0;
    int32_t m_iUnitCode = 0;
};

class CShopCategoryList {
public:
    virtual ~CShopCategoryList() = default;
    virtual void Insert(CShopCategory category);
    ResultInfo LoadFile(const std::string& path);
    // The walk goes in ascending key order, whatever order the rows were inserted in.
    void SetFirst() { m_itCurrent = m_mapCategory.begin(); }
    bool GetNext(CShopCategory* out);
    bool GetCategory(int32_t key, CShopCategory* out) const;
    bool AddPackage(int32_t categoryKey, int32_t packageKey);
    // Emptying a map invalidates iterators to its elements, so m_itCurrent must not be used across
    // this call; CShopPackageList has no cursor and clears inline.
    void Clear();
    size_t GetCount() const { return m_mapCategory.size(); }

private:
    std::map<int32_t, CShopCategory> m_mapCategory;
    // Must stay declared after the map, since members are initialised in declaration order and
    // end() needs a constructed map.
    std::map<int32_t, CShopCategory>::iterator m_itCurrent = m_mapCategory.end();
};

class CShopPackageList {
public:
    virtual ~CShopPackageList() = default;
    virtual void Insert(CShopPackage package);
    // Each package line also lists its key in its category.
    ResultInfo LoadFile(const std::string& path, CShopCategoryList* categories);
    bool GetPackage(int32_t key, CShopPackage* out) const;
    void Clear() { m_mapPackage.clear(); }
    size_t GetCount() const { return m_mapPackage.size(); }

private:
    std::map<int32_t, CShopPackage> m_mapPackage;
};

class CShopProductList {
public:
    virtual ~CShopProductList() = default;
    virtual void Insert(CShopProduct product);
    ResultInfo LoadFile(const std::string& path);
    void SetFirst(int32_t productKey);
    bool GetNext(CShopProduct* out);
    void SetFirstByOption(int32_t productKey, int32_t optionKey);
    bool GetNextByOption(CShopProduct* out);
    void Clear();
    size_t GetCount() const { return m_mapProduct.size(); }

private:
    using Map = std::multimap<int32_t, CShopProduct>;
    // A multimap, because several rows may share one product key; rows with equal keys keep their
    // insertion order.
    Map m_mapProduct;
    int32_t m_iOptionFilter = -1;
    // Both pairs start as end to end, an empty range. Having two pairs keeps the walk by product
    // apart from the walk by option.
    Map::iterator m_itCurrent = m_mapProduct.end();
    Map::iterator m_itEnd = m_mapProduct.end();
    Map::iterator m_itOptionCurrent = m_mapProduct.end();
    Map::iterator m_itOptionEnd = m_mapProduct.end();
};

class CShopList {
public:
    CShopList();
    virtual ~CShopList();
    // The members are raw pointers, so a copy would share its three lists with the original.
    CShopList(const CShopList&) = delete;
    CShopList& operator=(const CShopList&) = delete;
    CShopCategoryList* GetCategoryList() { return m_pCategoryList; }
    CShopPackageList* GetPackageList() { return m_pPackageList; }
    CShopProductList* GetProductList() { return m_pProductList; }

private:
    CShopCategoryList* m_pCategoryList;
    CShopPackageList* m_pPackageList;
    CShopProductList* m_pProductList;
};

// Read IsListFileClosed right after LoadScript, because it speaks only of the latest load.
class CShopListManager : public CListManager {
public:
    CShopListManager();
    ~CShopListManager() override;
    ResultInfo LoadScript(bool force) override;
    CShopList* GetShopList() { return m_pShopList; }
    // The last LoadScript stopped at a file that did not open (one open a file a load).
    bool IsListFileClosed() const { return m_bListFileClosed; }

protected:
    CShopList* m_pShopList;
    bool m_bListFileClosed = false;
};
