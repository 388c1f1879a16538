// The catalogue files: each line a record of "@"-separated columns.
#include "shop/shop_list_files.h"
#include "shop/list_file_lines.h"

#include "core/date_text.h"

#include <vector>

// Loads the category, package and product files into maps and serves lookups and walks over them.
// CShopListManager::LoadScript loads the files in that order, because each package line adds its
// key to a category that must already be present. A category holds the keys of its children and
// packages, a package those of its products and options; callers step through them with the
// GetNext methods, which share NextKey, and look up each record by key. NextKey moves the caller's
// position on and returns false at the end, leaving the key as it was.
static bool NextKey(const std::vector<int32_t>& keys, size_t& pos, int32_t* key) {
    if (pos >= keys.size()) return false;
    *key = keys[pos++];
    return true;
}

bool CShopCategory::GetNextChild(int32_t* key) { return NextKey(m_vecChildSeq, m_iChildPos, key); }
bool CShopCategory::GetNextPackage(int32_t* key) { return NextKey(m_vecPackageSeq, m_iPackagePos, key); }
bool CShopPackage::GetNextProduct(int32_t* key) { return NextKey(m_vecProductSeq, m_iProductPos, key); }
bool CShopPackage::GetNextOption(int32_t* key) { return NextKey(m_vecOptionSeq, m_iOptionPos, key); }

bool CShopCategory::Parse(const std::string& line) {
    if (line.empty()) return false;
    ListLineFields f(line);
    if (!f.HasFields()) return false;
    // Columns are known only by position, so a read left out or moved would shift every column
    // after it. The other two Parse methods depend on this as well.
    m_iCategorySeq = f.Int();
    f.Text(m_szCategoryName, sizeof(m_szCategoryName));
    m_iCategoryCode = f.Int();
    m_iColumn4 = f.Int();
    m_iParentSeq = f.Int();
    m_iColumn6 = f.Int();
    m_iMainTab = f.Int();
    return true;
}

static void ReadDate(ListLineFields& f, struct tm* out) {
    const std::string text = f.Raw();
    ParseDateTimeText(out, text.c_str());
}

bool CShopPackage::Parse(const std::string& line) {
    if (line.empty()) return false;
    ListLineFields f(line);
    if (!f.HasFields()) return false;
    m_iCategorySeq = f.Int();
    m_iColumn2 = f.Int();
    m_iPackageSeq = f.Int();
    f.Text(m_szPackageName, sizeof(m_szPackageName));
    m_iColumn5 = f.Int();
    m_iPrice = f.Int();
    f.Text(m_szDescription, sizeof(m_szDescription));
    f.Text(m_szColumn8, sizeof(m_szColumn8));
    m_iColumn9 = f.Int();
    m_iKindCode = f.Int();
    ReadDate(f, &m_tmColumn11);
    ReadDate(f, &m_tmColumn12);
    m_iColumn13 = f.Int();
    m_iColumn14 = f.Int();
    f.Text(m_szColumn15, sizeof(m_szColumn15));
    f.Text(m_szPriceUnit, sizeof(m_szPriceUnit));
    m_iColumn17 = f.Int();
    m_iColumn18 = f.Int();
    m_iColumn19 = f.Int();
    // One "@" column holds the whole list: "3|5|8" gives the keys 3, 5 and 8.
    m_vecProductSeq = f.IntList();
    f.Text(m_szItemCode, sizeof(m_szItemCode));
    m_iColumn22 = f.Int();
    m_iOptionCount = f.Int();
    m_vecOptionSeq = f.IntList();
    m_bColumn25 = f.Int() != 0;
    m_iColumn26 = f.Int();
    m_iColumn27 = f.Int();
    return true;
}

bool CShopProduct::Parse(const std::string& line) {
    if (line.empty()) return false;
    ListLineFields f(line);
    if (!f.HasFields()) return false;
    m_iProductSeq = f.Int();
    f.Text(m_szProductName, sizeof(m_szProductName));
    f.Text(m_szColumn3, sizeof(m_szColumn3));
    f.Text(m_szValue, sizeof(m_szValue));
    f.Text(m_szUnitName, sizeof(m_szUnitName));
    m_iPrice = f.Int();
    // GetNextByOption compares this column with its filter.
    m_iOptionSeq = f.Int();
    m_iColumn8 = f.Int();
    m_iColumn9 = f.Int();
    m_iColumn10 = f.Int();
    m_iColumn11 = f.Int();
    m_iColumn12 = f.Int();
    m_iColumn13 = f.Int();
    f.Text(m_szItemCode, sizeof(m_szItemCode));
    m_iPropertyCode = f.Int();
    m_iColumn16 = f.Int();
    m_iUnitCode = f.Int();
    return true;
}

// The steps the three files share: open once, clear, parse each line, keep what parses.
template <typename Record, typename Clear, typename Keep>
static ResultInfo LoadListFile(const std::string& path, int32_t openFailCode, Clear clear, Keep keep) {
    ResultInfo result;
    std::vector<std::string> lines;
    uint32_t error = 0;
    // The lines are converted here, so a UTF-16 file yields only empty lines; Parse refuses them,
    // and the load succeeds with no records.
    if (!ReadListFileLines(path.c_str(), true, lines, &error)) {
        result.SetResult(openFailCode, error, "package file open fail");
        return result;
    }
    // Comes after the open, so a file that does not open leaves the earlier records in place.
    clear();
    for (const std::string& line : lines) {
        // A new record for each line keeps values of one line out of the next. Lines that do not
        // parse are skipped without changing the result.
        Record record;
        if (record.Parse(line)) keep(record);
    }
    return result;
}

void CShopCategoryList::Insert(CShopCategory category) {
    const int32_t key = category.m_iCategorySeq;
    // The first category of a key stays. Leaving here also keeps a repeated line from adding its
    // key to a parent again.
    if (m_mapCategory.count(key)) return;
    // Parent and tab flag are read before the move on the way into the map, after which the
    // category's contents may be gone.
    const int32_t parent = category.m_iParentSeq;
    const bool mainTab = category.m_iMainTab == 1;
    m_mapCategory.emplace(key, std::move(category));
    if (!mainTab) {
        // A child is linked only if its parent is already stored, so parents must come earlier in
        // the file. With no such parent the category is still kept, but appears in no child list.
        auto it = m_mapCategory.find(parent);
        if (it != m_mapCategory.end()) it->second.m_vecChildSeq.push_back(key);
    }
}

ResultInfo CShopCategoryList::LoadFile(const std::string& path) {
    // A category file that does not open has its own code, 0x40000004; the package and product
    // files both use 4.
    return LoadListFile<CShopCategory>(
        path, 0x40000004, [this] { Clear(); },
        [this](const CShopCategory& c) { Insert(c); });
}

bool CShopCategoryList::GetNext(CShopCategory* out) {
    if (m_itCurrent == m_mapCategory.end()) return false;
    *out = m_itCurrent->second;
    ++m_itCurrent;
    return true;
}

bool CShopCategoryList::GetCategory(int32_t key, CShopCategory* out) const {
    auto it = m_mapCategory.find(key);
    if (it == m_mapCategory.end()) return false;
    *out = it->second;
    return true;
}

// Appends without looking for duplicates. For an unknown category it returns false, which the
// package load ignores: the package is then found only by its key.
bool CShopCategoryList::AddPackage(int32_t categoryKey, int32_t packageKey) {
    auto it = m_mapCategory.find(categoryKey);
    if (it == m_mapCategory.end()) return false;
    it->second.m_vecPackageSeq.push_back(packageKey);
    return true;
}

void CShopCategoryList::Clear() {
    m_mapCategory.clear();
    // The old cursor became invalid with the clear; at the end position GetNext simply returns
    // false.
    m_itCurrent = m_mapCategory.end();
}

void CShopPackageList::Insert(CShopPackage package) {
    const int32_t key = package.m_iPackageSeq;
    m_mapPackage.emplace(key, std::move(package));  // a key already there keeps its first package
}

// Clears the packages but not the keys already added to the categories. Loading packages again
// without first reloading the categories would therefore list each key twice; LoadScript reloads
// the categories first.
ResultInfo CShopPackageList::LoadFile(const std::string& path, CShopCategoryList* categories) {
    return LoadListFile<CShopPackage>(
        path, 4, [this] { Clear(); },
        [this, categories](const CShopPackage& p) {
            Insert(p);
            // Runs for every parsed line, whether or not Insert kept the package. A second line
            // for package 7 under category 2 still adds key 7 to that category.
            if (categories) categories->AddPackage(p.m_iCategorySeq, p.m_iPackageSeq);
        });
}

bool CShopPackageList::GetPackage(int32_t key, CShopPackage* out) const {
    auto it = m_mapPackage.find(key);
    if (it == m_mapPackage.end()) return false;
    *out = it->second;
    return true;
}

void CShopProductList::Insert(CShopProduct product) {
    const int32_t key = product.m_iProductSeq;
    m_mapProduct.emplace(key, std::move(product));  // equal keys stay in file order
}

ResultInfo CShopProductList::LoadFile(const std::string& path) {
    return LoadListFile<CShopProduct>(
        path, 4, [this] { Clear(); },
        [this](const CShopProduct& p) { Insert(p); });
}

// Limits the walk to the records of one product key. An unknown key gives an empty range, so the
// first GetNext returns false.
void CShopProductList::SetFirst(int32_t productKey) {
    auto range = m_mapProduct.equal_range(productKey);
    m_itCurrent = range.first;
    m_itEnd = range.second;
}

bool CShopProductList::GetNext(CShopProduct* out) {
    if (m_itCurrent == m_itEnd) return false;
    *out = m_itCurrent->second;
    ++m_itCurrent;
    return true;
}

// Has its own pair of iterators, so a walk by option and a plain walk can be under way together
// without disturbing each other.
void CShopProductList::SetFirstByOption(int32_t productKey, int32_t optionKey) {
    auto range = m_mapProduct.equal_range(productKey);
    m_itOptionCurrent = range.first;
    m_itOptionEnd = range.second;
    m_iOptionFilter = optionKey;
}

bool CShopProductList::GetNextByOption(CShopProduct* out) {
    while (m_itOptionCurrent != m_itOptionEnd) {
        // Steps on before the test, so the next call starts behind a match. With options 1, 2, 1
        // and filter 1, the calls give the first record, then the third, then false.
        auto it = m_itOptionCurrent++;
        if (it->second.m_iOptionSeq == m_iOptionFilter) {
            *out = it->second;
            return true;
        }
    }
    return false;
}

void CShopProductList::Clear() {
    m_mapProduct.clear();
    // All four iterators point into the cleared map and must be reset together; with each pair
    // equal, both walks end at once.
    m_itCurrent = m_itEnd = m_itOptionCurrent = m_itOptionEnd = m_mapProduct.end();
    m_iOptionFilter = -1;
}

CShopList::CShopList()
    : m_pCategoryList(new CShopCategoryList), m_pPackageList(new CShopPackageList),
      m_pProductList(new CShopProductList) {}

CShopList::~CShopList() {
    delete m_pCategoryList;
    delete m_pPackageList;
    delete m_pProductList;
}

CShopListManager::CShopListManager() : m_pShopList(new CShopList) {
    // These names decide what is downloaded, checked and deleted. LoadScript spells them out
    // again, so a renamed file must be changed in both places.
    m_vecFileName.push_back("IBSCategory.txt");
    m_vecFileName.push_back("IBSPackage.txt");
    m_vecFileName.push_back("IBSProduct.txt");
}

CShopListManager::~CShopListManager() { delete m_pShopList; }

// The force flag is not needed here: FetchScriptList has already used it to decide on the
// download.
ResultInfo CShopListManager::LoadScript(bool) {
    m_bListFileClosed = false;
    if (!m_pShopList) {
        m_Result.SetResult(0x40000002, 0, "[CShopListManager::LoadScript] Failed");
        return m_Result;
    }
    const std::string folder = GetVersionFolder();
    m_Result = m_pShopList->GetCategoryList()->LoadFile(folder + "IBSCategory.txt");
    // A failure skips the files after it, whose lists keep their earlier records. The categories
    // have been reloaded by then, so they no longer hold the earlier package keys.
    if (m_Result.IsSuccess())
        m_Result = m_pShopList->GetPackageList()->LoadFile(folder + "IBSPackage.txt", m_pShopList->GetCategoryList());
    if (m_Result.IsSuccess()) m_Result = m_pShopList->GetProductList()->LoadFile(folder + "IBSProduct.txt");
    // Past the list set's own check, a file that does not open is the only failure.
    m_bListFileClosed = !m_Result.IsSuccess();
    return m_Result;
}
