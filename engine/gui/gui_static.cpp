// Named static values (see gui_static.h).
#include "engine/gui/gui_static.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/core/ini.h"
#include "engine/core/log.h"

// Keeps three tables of named constants, filled once by GUI_STATIC_Init and then searched by name.
// A lookup marks the row it finds with counter 2; GUI_STATIC_Update, meant to run once a frame,
// ages the marks and swaps marked rows towards the front, so that the linear searches end sooner.
// Because of those swaps a row number is only good until the next update. The text getters hand
// out pointers into a separate store that the swaps never touch.
GUI_STATIC_Text GUI_STATIC_Texts[GUI_STATIC_ROWS];
GUI_STATIC_Long GUI_STATIC_Longs[GUI_STATIC_ROWS];
GUI_STATIC_Double GUI_STATIC_Doubles[GUI_STATIC_ROWS];

namespace {

const char* const kModule = "Q_GUI_STATIC";

// Where the texts and fonts of the loaded rows live (row order of loading).
struct TextStore {
    char text[GUI_STATIC_TEXT_SIZE];
    char font[GUI_STATIC_FONT_SIZE];
};
// Indexed by loading position, which stops matching the row number once rows are swapped; reach
// the strings through the row's pointers.
TextStore g_store[GUI_STATIC_ROWS];

// The last text name found and its current row; a negative row means nothing is cached.
char g_cache_name[GUI_STATIC_NAME_SIZE];
int g_cache_row = -1;

// Texts are read into a buffer larger than any field, so that an over-long
// one is seen and refused instead of silently cut.
constexpr int kReadSize = 4096;

// Key "title" and n 2 give "title_2". snprintf returns the length it wanted to write, so a result
// of GUI_STATIC_NAME_SIZE or more means the name was cut, and the row is refused.
bool MakeName(char* out, const char* key, int n) {
    const int len = std::snprintf(out, GUI_STATIC_NAME_SIZE, "%s_%i", key, n);
    if (len < 0 || len >= GUI_STATIC_NAME_SIZE) {
        LOG_Message(LOG_ERROR, kModule, "GUI_STATIC_Init", "static name is too long [%s_%i]", key, n);
        return false;
    }
    return true;
}

// Strictly less than size leaves room for the terminator, which the strcpy calls in AddText depend
// on.
bool Fits(const char* what, const char* name, const char* value, int size) {
    if (static_cast<int>(std::strlen(value)) < size) return true;
    LOG_Message(LOG_ERROR, kModule, "GUI_STATIC_Init", "static %s is too long [%s]", what, name);
    return false;
}

// Appends one row at *count. All checks come before used is set and *count is raised, so a refused
// row stays invisible to lookups. False makes GUI_STATIC_Init stop loading.
bool AddText(int* count, const char* key, int n, int x, int y, int align, const char* font, const char* text) {
    if (*count >= GUI_STATIC_ROWS) {
        LOG_Message(LOG_ERROR, kModule, "GUI_STATIC_Init", "static texts array is overfilled");
        return false;
    }
    GUI_STATIC_Text& row = GUI_STATIC_Texts[*count];
    TextStore& store = g_store[*count];
    if (!MakeName(row.name, key, n) || !Fits("text", row.name, text, GUI_STATIC_TEXT_SIZE) ||
        !Fits("font", row.name, font, GUI_STATIC_FONT_SIZE))
        return false;
    std::strcpy(store.text, text);
    std::strcpy(store.font, font);
    row.used = true;
    row.counter = 0;
    row.text = store.text;
    row.font = store.font;
    row.x = x;
    row.y = y;
    row.align = align;
    ++*count;
    return true;
}

// A row {x, y, align, font, text} with a part missing or of the wrong type.
bool WrongRow(const char* key, int n) {
    LOG_Message(LOG_ERROR, kModule, "GUI_STATIC_Init", "wrong static text [%s_%i]", key, n);
    return false;
}

// One key of gui_static_text.DATA: rows {x, y, align, font, text} and lists of plain texts.
bool LoadTextKey(const char* key, int* count) {
    static char font[kReadSize];
    static char text[kReadSize];
    int n = 0;
    for (int i = 1;; ++i) {
        const int b = i - 1;
        // The number itself is dropped; only the success flag matters here.
        INI_GetFloat("gui_static_text", "DATA", key, 1, b);
        if (!INI_Failed()) {
            const int x = INI_GetInt("gui_static_text", "DATA", key, 0, b);
            if (INI_Failed()) return true;
            const int y = INI_GetInt("gui_static_text", "DATA", key, 1, b);
            if (INI_Failed()) return WrongRow(key, n);
            const int align = INI_GetInt("gui_static_text", "DATA", key, 2, b);
            if (INI_Failed()) return WrongRow(key, n);
            INI_GetStr(font, "gui_static_text", "DATA", key, 3, b);
            if (INI_Failed()) return WrongRow(key, n);
            INI_GetStr(text, "gui_static_text", "DATA", key, 4, b);
            if (INI_Failed()) return WrongRow(key, n);
            if (!AddText(count, key, n++, x, y, align, font, text)) return false;
            continue;
        }
        INI_GetStr(text, "gui_static_text", "DATA", key, 0, b);
        // Nothing at position 0 either, so there are no more blocks and the key is done.
        if (INI_Failed()) return true;
        for (int p = 0;; ++p) {
            INI_GetStr(text, "gui_static_text", "DATA", key, p, b);
            if (INI_Failed()) break;
            // Plain texts have no placement: position and align are 0 and the font is an empty
            // string, not a null pointer.
            if (!AddText(count, key, n++, 0, 0, 0, "", text)) return false;
        }
    }
}

// Shared by the integer and the number table. Each value of a key becomes its own row, with n
// starting again at 0 for every key. INI_Failed is asked right after read, so read must make its
// INI call last.
template <typename Row, typename Read>
bool LoadValues(const char* file, Row* rows, const char* what, int* count, int* keys, Read read) {
    char key[INI_KEY_SIZE];
    for (int k = 0;; ++k) {
        INI_NextKey(key, file, "STATIC", k);
        if (INI_Failed()) return true;
        ++*keys;
        for (int n = 0;; ++n) {
            const auto value = read(file, key, n);
            if (INI_Failed()) break;
            // Tested only once a value has really been read, so exactly GUI_STATIC_ROWS values
            // load and one more fails.
            if (*count >= GUI_STATIC_ROWS) {
                LOG_Message(LOG_ERROR, kModule, "GUI_STATIC_Init", "static %s array is overfilled", what);
                return false;
            }
            Row& row = rows[*count];
            if (!MakeName(row.name, key, n)) return false;
            row.used = true;
            row.counter = 0;
            row.value = value;
            ++*count;
        }
    }
}

// The text pointers and values are left alone, since Find skips rows that are not used.
template <typename Row>
void Clear(Row* rows) {
    for (int i = 0; i < GUI_STATIC_ROWS; ++i) {
        rows[i].used = false;
        rows[i].name[0] = '\0';
        rows[i].counter = 0;
    }
}

// A plain overload wins over the template below, so text rows swap all their fields. Neither
// version swaps used or counter: both rows are in use, and Reorder sets the counters itself.
void SwapContents(GUI_STATIC_Text& a, GUI_STATIC_Text& b) {
    std::swap(a.name, b.name);
    std::swap(a.text, b.text);
    std::swap(a.font, b.font);
    std::swap(a.x, b.x);
    std::swap(a.y, b.y);
    std::swap(a.align, b.align);
}
template <typename Row>
void SwapContents(Row& a, Row& b) {
    std::swap(a.name, b.name);
    std::swap(a.value, b.value);
}

// Ages the counters and moves the rows looked up in the last frame to the front.
template <typename Row, typename OnSwap>
void Reorder(Row* rows, OnSwap on_swap) {
    int last_used = -1;
    for (int i = 0; i < GUI_STATIC_ROWS; ++i) {
        if (!rows[i].used) continue;
        last_used = i;
        if (rows[i].counter > 0) --rows[i].counter;
    }
    // Only matters when every used row was looked up; the loop below then finds no 0 to swap with.
    int start = last_used < 0 ? 0 : last_used;
    for (int i = 0; i < GUI_STATIC_ROWS; ++i)
        if (rows[i].used && rows[i].counter != 1) {
            start = i;
            break;
        }
    for (int r = start; r < GUI_STATIC_ROWS; ++r) {
        if (!rows[r].used || rows[r].counter != 1) continue;
        // The row at start began as 0 and each swap only moves a 0 back, so g always lies before r
        // and rows move forward only.
        for (int g = start; g < GUI_STATIC_ROWS; ++g) {
            if (!rows[g].used || rows[g].counter != 0) continue;
            SwapContents(rows[r], rows[g]);
            rows[g].counter = 1;
            rows[r].counter = 0;
            on_swap(r, g);
            break;
        }
    }
}

template <typename Row>
int Find(Row* rows, const char* full_name) {
    for (int i = 0; i < GUI_STATIC_ROWS; ++i)
        if (rows[i].used && std::strcmp(rows[i].name, full_name) == 0) {
            // 2 rather than 1, because Reorder lowers it once before testing for 1.
            rows[i].counter = 2;
            return i;
        }
    return -1;
}

// A null key counts as an empty one, so index 0 then looks for "_0".
int FindByKey(int (*find)(const char*), const char* key, int index) {
    char name[GUI_STATIC_NAME_SIZE];
    const int len = std::snprintf(name, sizeof name, "%s_%i", key ? key : "", index);
    if (len < 0 || len >= static_cast<int>(sizeof name)) return -1;  // no row has so long a name
    return find(name);
}

}  // namespace

// Returns 0 at the first failure. Rows loaded up to then stay findable, and the tables not yet
// reached stay empty.
int GUI_STATIC_Init() {
    Clear(GUI_STATIC_Texts);
    Clear(GUI_STATIC_Longs);
    Clear(GUI_STATIC_Doubles);
    // The cached row belongs to the old contents and has to go before anything is looked up.
    g_cache_name[0] = '\0';
    g_cache_row = -1;

    int count = 0, keys = 0;
    char key[INI_KEY_SIZE];
    for (int k = 0;; ++k) {
        INI_NextKey(key, "gui_static_text", "DATA", k);
        if (INI_Failed()) break;
        ++keys;
        if (!LoadTextKey(key, &count)) return 0;
    }
    LOG_Message(LOG_INFO, kModule, "GUI_STATIC_Init", "%i (%i different) simple gui static texts has been loaded", count,
                keys);

    count = keys = 0;
    if (!LoadValues("gui_static_long", GUI_STATIC_Longs, "longs", &count, &keys,
                    [](const char* file, const char* k, int n) { return INI_GetInt(file, "STATIC", k, n, 0); }))
        return 0;
    LOG_Message(LOG_INFO, kModule, "GUI_STATIC_Init", "%i (%i different) gui static longs has been loaded", count, keys);

    count = keys = 0;
    if (!LoadValues("gui_static_double", GUI_STATIC_Doubles, "doubles", &count, &keys,
                    [](const char* file, const char* k, int n) { return INI_GetFloat(file, "STATIC", k, n, 0); }))
        return 0;
    LOG_Message(LOG_INFO, kModule, "GUI_STATIC_Init", "%i (%i different) gui static doubles has been loaded", count,
                keys);
    return 1;
}

void GUI_STATIC_Update() {
    // Only the texts have a cache, so only they need to be told about swaps.
    Reorder(GUI_STATIC_Texts, [](int r, int g) {
        // The cache follows the entry it names.
        if (g_cache_row == r)
            g_cache_row = g;
        else if (g_cache_row == g)
            g_cache_row = r;
    });
    Reorder(GUI_STATIC_Longs, [](int, int) {});
    Reorder(GUI_STATIC_Doubles, [](int, int) {});
}

// A repeat of the last name found is answered from the cache, without a search and without
// renewing the row's counter. A miss leaves the cache as it was.
int GUI_STATIC_FindText(const char* full_name) {
    if (!full_name) return -1;
    if (g_cache_row >= 0 && std::strcmp(g_cache_name, full_name) == 0) return g_cache_row;
    const int row = Find(GUI_STATIC_Texts, full_name);
    if (row >= 0) {
        std::snprintf(g_cache_name, sizeof g_cache_name, "%s", full_name);
        g_cache_row = row;
    }
    return row;
}

int GUI_STATIC_FindLong(const char* full_name) { return full_name ? Find(GUI_STATIC_Longs, full_name) : -1; }
int GUI_STATIC_FindDouble(const char* full_name) { return full_name ? Find(GUI_STATIC_Doubles, full_name) : -1; }

// Unlike the getters, which fail silently, this logs a missing name. The row number it returns
// goes stale at the next GUI_STATIC_Update.
int GUI_STATIC_ConvertNameText(const char* key, int index) {
    const int row = FindByKey(GUI_STATIC_FindText, key, index);
    if (row < 0)
        LOG_Message(LOG_ERROR, kModule, "GUI_STATIC_ConvertNameText", "static not found [%s_%i]", key ? key : "", index);
    return row;
}

const char* GUI_STATIC_GetText(const char* key, int index) {
    const int row = FindByKey(GUI_STATIC_FindText, key, index);
    return row < 0 ? nullptr : GUI_STATIC_Texts[row].text;
}

int GUI_STATIC_GetX(const char* key, int index) {
    const int row = FindByKey(GUI_STATIC_FindText, key, index);
    return row < 0 ? 0 : GUI_STATIC_Texts[row].x;
}

const char* GUI_STATIC_GetFont(const char* key, int index) {
    const int row = FindByKey(GUI_STATIC_FindText, key, index);
    return row < 0 ? nullptr : GUI_STATIC_Texts[row].font;
}

// A missing name gives 0, which cannot be told from a stored 0.
int GUI_STATIC_GetLong(const char* key, int index) {
    const int row = FindByKey(GUI_STATIC_FindLong, key, index);
    return row < 0 ? 0 : GUI_STATIC_Longs[row].value;
}

double GUI_STATIC_GetDouble(const char* key, int index) {
    const int row = FindByKey(GUI_STATIC_FindDouble, key, index);
    return row < 0 ? 0.0 : GUI_STATIC_Doubles[row].value;
}

float GUI_STATIC_GetFloat(const char* key, int index) { return static_cast<float>(GUI_STATIC_GetDouble(key, index)); }

// Anything other than 1, 2 or 3 becomes 2, including the 0 that plain texts carry.
int GUI_STATIC_AlignToFnt(int align) {
    switch (align) {
        case 1: return 1;
        case 2: return 3;
        case 3: return 4;
        default: return 2;
    }
}
