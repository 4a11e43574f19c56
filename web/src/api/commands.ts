export interface AppInfo {
  name: string;
  version: string;
  stage: string;
}

export const getAppInfo = () => window.ostrel.invoke('get_app_info') as Promise<AppInfo>;
