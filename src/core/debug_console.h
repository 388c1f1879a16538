// The debug console: a trace sink whose operations return at once and keep nothing.
#pragma once

class CvaskConsoleDebug {
public:
    virtual ~CvaskConsoleDebug() = default;
    static CvaskConsoleDebug* GetInstance();
    // Trace kinds: 1 requests sent, 2 messages received and window events, 3 general, 4 shop status.
    void Write(int /*kind*/, const char* /*format*/, ...) {}
    void Update() {}
    bool CheckCommand(const char* /*text*/) { return false; }
};
